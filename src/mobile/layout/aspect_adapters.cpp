/*
 * Fits the layout to the shape of the screen in two independent ways. One component sorts the
 * screen into phone or tablet and switches canvas scaling and objects to match, again after every
 * size change while it is enabled; the other sets a camera's viewport once, at start. The first
 * depends on the shared size detector and does nothing while there is none, so its second
 * evaluation at start can catch a detector that appeared after it was enabled.
 */
#include "mobile/layout/aspect_adapters.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "mobile/layout/screen_size_change_detector.h"

namespace Mobile {
namespace {

using Engine::Vec2;

constexpr float kNarrowestPhoneAspect = 1.7f;
constexpr float kWidescreenAspect = 16.0f / 9.0f;

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        object->SetActive(active);
    }
}

}  // namespace

FIELDS(CanvasScaleAspectChangeListener) {
    FIELD(_canvasScaler).Required();
    FIELD(_tabletObjects);
    FIELD(_phoneObjects);
}

void CanvasScaleAspectChangeListener::OnEnable() {
    ScreenSizeChangeDetector::OnScreenSizeChanged.Subscribe(this, &CanvasScaleAspectChangeListener::Evaluate);
    Evaluate();
}

void CanvasScaleAspectChangeListener::OnDisable() {
    ScreenSizeChangeDetector::OnScreenSizeChanged.Unsubscribe(this);
}

void CanvasScaleAspectChangeListener::Evaluate() const {
    const ScreenSizeChangeDetector* detector = ScreenSizeChangeDetector::Instance;
    if (!detector) {
        return;
    }
    // The limit lies just under 16:9: 1920 by 1080 (1.78) is a phone, 4:3 (1.33) a tablet.
    const bool isPhone = detector->AspectRatio() >= kNarrowestPhoneAspect;
    _canvasScaler->MatchWidthOrHeight = isPhone ? 1.0f : 0.0f;
    SetAllActive(_tabletObjects, !isPhone);
    TabletAspectRatioActive.Raise(!isPhone);
    SetAllActive(_phoneObjects, isPhone);
    PhoneAspectRatioActive.Raise(isPhone);
}

FIELDS(CameraStretchFix) {}

void CameraStretchFix::Start() {
    const Vec2 screen = Engine::Screen::Size();
    // Below 1 the screen is taller than 16:9, above 1 it is wider. A 4:3 screen gives 0.75, so the
    // view keeps its full width and runs from 0.125 to 0.875 in height; a 2:1 screen gives 1.125
    // and a width of about 0.89.
    const float scale = screen.x / screen.y / kWidescreenAspect;
    const Vec2 size = scale < 1.0f ? Vec2(1.0f, scale) : Vec2(1.0f / scale, 1.0f);
    Owner().GetOrAdd<Engine::Camera>().Viewport = {(1.0f - size) / 2.0f, (1.0f + size) / 2.0f};
}

}  // namespace Mobile
