/*
 * Opens a lens under the finger on a long press and closes it when the touch ends. Update chooses
 * between Open and Close and keeps the lens in place, while both of them leave the change of size
 * and the hiding to Resize.
 */
#include "mobile/input/magnifying_glass.h"

#include "engine/assets/fields.h"
#include "mobile/input/touch_controller.h"

namespace Mobile {

FIELDS(MagnifyingGlass) {
    FIELD(_magnifyGlass).Required();
    FIELD(_lens).Required();
}

void MagnifyingGlass::Start() {
    _startSize = _magnifyGlass->Size().y;
    // Forced, because the glass already counts as closed and would otherwise keep its full size.
    Close(true, true);
    // Update reads the controller without a null test, so the object is switched off when there is
    // none.
    Owner().SetActive(TouchController::Instance != nullptr);
}

void MagnifyingGlass::Update() {
    const TouchController& touch = *TouchController::Instance;
    if (touch.LongPressActive()) {
        Open();
    } else if (!touch.TouchActive()) {
        Close();
    }
    if (_isOpen) {
        _lens->Focus = touch.ScreenPosition();
        _magnifyGlass->Owner().SetPosition(touch.ScreenPosition());
    }
}

void MagnifyingGlass::Open(bool instant, bool forced) {
    if (!std::exchange(_isOpen, true) || forced) {
        // Starts from nothing, even if an earlier close had not finished shrinking.
        Resize(0.0f, true);
        _magnifyGlass->Owner().SetActive(true);
        Resize(_startSize, instant);
    }
}

void MagnifyingGlass::Close(bool instant, bool forced) {
    if (std::exchange(_isOpen, false) || forced) {
        Resize(0.0f, instant);
    }
}

void MagnifyingGlass::Resize(float size, bool instant) {
    constexpr float kSeconds = 0.2f;
    const auto show = [this](float diameter) {
        _magnifyGlass->SetSize(Engine::Vec2(diameter));
        _lens->Diameter = diameter;
    };
    _tween.Kill();
    // In real time, since the popup that it magnifies pauses the game.
    _tween = Engine::Tweens::FromTo(*this, _lens->Diameter, size, kSeconds, show).UseRealTime().OnComplete([this] {
        // Read at the end of the tween, so a closing glass stays visible until it has shrunk.
        _magnifyGlass->Owner().SetActive(_isOpen);
    });
    if (instant) {
        _tween.Kill(true);
    }
}

}  // namespace Mobile
