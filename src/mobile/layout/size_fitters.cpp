/*
 * Derives sizes from something else: the side of a parent, the place of a world object on the
 * screen, or the rectangle's own height. The first and last are worked out every frame. The
 * world-anchored width is instead measured by tasks that wait first, after enabling and after each
 * screen resize, and that are stopped on disabling. It needs the main camera, which is looked up
 * in Start, and the component removes itself if there is none.
 */
#include "mobile/layout/size_fitters.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/layout/screen_size_change_detector.h"

namespace Mobile {
namespace {

using Engine::RectOf;
using Engine::Vec2;

constexpr float kSettleSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kFramesAfterResize = 3;

}  // namespace

FIELDS(CalculateHeightFromWidth) {
    FIELD(_layoutElement).Required();
    FIELD(_parent).Required();
    FIELD(_maxValue);
    FIELD(_padding);
    FIELD(_controllAxis);
}

void CalculateHeightFromWidth::Update() {
    const float room = _controllAxis == EAxis::Horizontal ? _parent->Size().x : _parent->Size().y;
    // With a padding of 20 and a maximum of 250, a room of 300 gives 250 and a room of 200 gives
    // 180.
    const float target = std::min(room - _padding, _maxValue);
    // The layout element is written to only when the value changes, which spares the layout a
    // rebuild every frame.
    if (std::exchange(_currentValue, target) != target) {
        _layoutElement->SetPreferred(Vec2(target));
        _layoutElement->SetMin(Vec2(target));
    }
}

FIELDS(CalculateWitdhFromWorldAnchor) {
    FIELD(_worldTransformEdge).Required();
    FIELD(_canvasGroup).Required();
}

void CalculateWitdhFromWorldAnchor::OnCreate() {
    if (!Owner().Get<Engine::RectTransform>()) {
        SetEnabled(false);
        Engine::Destroy(this);
    }
}

void CalculateWitdhFromWorldAnchor::OnEnable() {
    StartTask(AppearOnceSettled());
    ScreenSizeChangeDetector::OnScreenSizeChanged.Subscribe(this, [this] { StartTask(FollowScreenSize()); });
}

void CalculateWitdhFromWorldAnchor::Start() {
    _camera = Engine::Camera::Main();
    if (!_camera) {
        Engine::Destroy(this);
    }
}

void CalculateWitdhFromWorldAnchor::OnDisable() {
    StopAllTasks();
    ScreenSizeChangeDetector::OnScreenSizeChanged.Unsubscribe(this);
}

Engine::Task CalculateWitdhFromWorldAnchor::AppearOnceSettled() {
    _canvasGroup->Alpha = 0.0f;
    co_await Engine::Seconds(kSettleSeconds);
    // In any other state this task leaves the group transparent, and only enabling the component
    // again starts another attempt.
    if (GameStateInterpreter::CurrentGameState() == GameState::Dungeon) {
        CalculateWidth();
        Engine::Tweens::Field(*_canvasGroup, _canvasGroup->Alpha, 1.0f, kFadeSeconds);
    }
}

Engine::Task CalculateWitdhFromWorldAnchor::FollowScreenSize() {
    // Right after a resize the canvas and camera may still hold values for the old size, so
    // measuring waits three frames.
    for (int frame = 0; frame < kFramesAfterResize; ++frame) {
        co_await Engine::NextFrame();
    }
    CalculateWidth();
}

void CalculateWitdhFromWorldAnchor::CalculateWidth() {
    // On an overlay canvas positions are screen pixels, so the owner's x can be compared directly
    // with the projected point. The absolute value lets the anchor lie on either side.
    const float width = std::abs(Owner().Position().x - _camera->WorldToScreen(_worldTransformEdge->Position()).x);
    if (std::exchange(_previousWidth, width) != width) {
        // The width is set in canvas units: 600 pixels at a scale of 1.5 become 400.
        RectOf(*this).SetWidth(width / Owner().WorldScale().x);
    }
}

FIELDS(SetPreferredWidthByHeight) {
    FIELD(_targetAspectRatio);
}

void SetPreferredWidthByHeight::Start() {
    _layoutElement = &Owner().GetOrAdd<Engine::LayoutElement>();
}

void SetPreferredWidthByHeight::Update() {
    // A height of 90 asks for a width of about 160, while the preferred height stays as it was.
    _layoutElement->SetPreferred({RectOf(*this).Size().y * _targetAspectRatio, _layoutElement->Preferred().y});
}

}  // namespace Mobile
