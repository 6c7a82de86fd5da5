/*
 * Eases an orthographic camera each frame towards either a view fitted to the safe area or a
 * close-up. OnCreate sets the fitted size at once, so that the first frames do not zoom in from
 * some other size.
 */
#include "ui/view/set_camera_size.h"

#include "engine/assets/fields.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace UI {
namespace {

constexpr float kWidestAspect = 1.77777f;
constexpr float kSmoothTime = 0.1f;
constexpr float kMaxSpeed = 10.0f;

}  // namespace

FIELDS(SetCameraSize) {
    FIELD(BaseSize);
    FIELD(CloseUpSize);
    FIELD(CloseUpPosition);
}

float SetCameraSize::GetAspectRatio() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    // An area without width or height would give no usable ratio, so the widest one stands in.
    return area.Height() > 0.0f && area.Width() > 0.0f ? area.Width() / area.Height() : kWidestAspect;
}

void SetCameraSize::OnCreate() {
    Owner().GetOrAdd<Engine::Camera>().OrthographicSize = FittedSize();
    Zoomed = false;
}

void SetCameraSize::Update() {
    const float seconds = Engine::Time::RealDelta();
    const Engine::Vec2 position = Zoomed ? CloseUpPosition : Engine::Vec2(XOffset, YOffset);
    Owner().SetPosition(
        Engine::SmoothDamp(Owner().Position(), position, _positionVelocity, kSmoothTime, seconds, kMaxSpeed));
    float& size = Owner().GetOrAdd<Engine::Camera>().OrthographicSize;
    size =
        Engine::SmoothDamp(size, Zoomed ? CloseUpSize : FittedSize(), _sizeVelocity, kSmoothTime, seconds, kMaxSpeed);
}

float SetCameraSize::FittedSize() const {
    // Half the width divided by the aspect ratio gives half the height: 11 at a ratio of 1.5 is
    // about 7.33. Ratios above `kWidestAspect` count as that one, so the size stays at about 6.19
    // and wider areas show more at the sides.
    return BaseSize / std::min(GetAspectRatio(), kWidestAspect);
}

}  // namespace UI
