/*
 * Turns stick, buttons, keys or swipes into a push to the right and one to the left.
 */
#include "gameplay/machines/claw_machine/steering.h"

#include <algorithm>

#include "engine/input/input.h"
#include "mobile/input/touch_controller.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {
namespace {

using Platforms::InputActionIds;

// A smaller lean counts as none: 0.2 leaves the say to button and key, while 0.5 pushes at half
// strength.
constexpr float kDeadZone = 0.3f;

/// The stick has the say when it leans that way.
float Push(float lean, const UI::ExposedButton& button, InputActionIds action) {
    if (lean >= kDeadZone) {
        return std::min(lean, 1.0f);
    }
    return button.Pressed() || Engine::Input::ActionHeld(action) ? 1.0f : 0.0f;
}

}  // namespace

// The axis is negated for the left, so the stick pushes one way at most; the buttons can push
// both.
Steering Steering::FromButtons(const UI::ExposedButton& left, const UI::ExposedButton& right) {
    const float axis = Engine::Input::Axis(InputActionIds::MoveClawHorizontal);
    return {Push(axis, right, InputActionIds::UIRightButton), Push(-axis, left, InputActionIds::UILeftButton)};
}

Steering Steering::FromTouch() {
    const Mobile::TouchController* touch = Mobile::TouchController::Instance;
    if (!touch || touch->ClawPressed()) {
        return {};
    }
    const float strength = touch->ClampedMagnitude();
    return {touch->RightSwipe() ? strength : 0.0f, touch->LeftSwipe() ? strength : 0.0f};
}

}  // namespace Gameplay
