/*
 * Decides each frame whether the player is using mouse or gamepad, and finds the matching picture
 * for an action. The last active controller and the touch input drive the decision, and
 * CurrentControlScheme carries it to the glyph lookup. Listeners hear of a change through
 * SwitchTo, which stays silent when the scheme is the same.
 */
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "gameplay/settings/game_configuration.h"
#include "mobile/input/touch_controller.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"

namespace Platforms {
namespace {

using Engine::EControllerType;
using Engine::Input;

void SwitchTo(EControlScheme scheme) {
    // The exchange returns the previous scheme. Going from Mouse to Gamepad raises the event once,
    // and a repeated call with Gamepad raises nothing.
    if (std::exchange(Runtime::CurrentControlScheme, scheme) != scheme) {
        Runtime::OnControlschemeChange.Raise(scheme);
    }
}

/// The mouse takes over on a release, so that the click that brings the cursor back does not also press something.
void FollowController(const Engine::Controller& controller) {
    // Being the last active device is not enough: a gamepad takes over only when one of its
    // buttons goes down.
    if (controller.Type == EControllerType::Gamepad && Runtime::CurrentControlScheme != EControlScheme::Gamepad &&
        Input::AnyGamepadButtonDown(controller.Id)) {
        Engine::Log::Info("controller connected with identifier: {}, guid: {}", controller.Name,
                          controller.HardwareGuid);
        SwitchTo(EControlScheme::Gamepad);
    } else if (controller.Type == EControllerType::Mouse && Input::AnyMouseButtonUp()) {
        SwitchTo(EControlScheme::Mouse);
    }
}

std::optional<Engine::Controller> ControllerForPrompts() {
    // Outside the gamepad scheme the last active device is ignored, so prompts do not change to
    // gamepad pictures before the scheme does.
    if (Runtime::CurrentControlScheme != EControlScheme::Gamepad) {
        return Engine::Controller();
    }
    // In the gamepad scheme the last active device can still be a mouse. The first connected
    // gamepad then stands in for it, and without any gamepad there is no controller and so no
    // glyph.
    const std::optional<Engine::Controller>& lastActive = Input::LastActiveController();
    if (!lastActive || lastActive->Type == EControllerType::Gamepad) {
        return lastActive;
    }
    const std::vector<Engine::Controller> gamepads = Input::Gamepads();
    return gamepads.empty() ? std::nullopt : std::optional(gamepads.front());
}

}  // namespace

void Runtime::UpdateControlScheme() {
    const SettingsData& settings = Settings->ActiveSettings;
    if (settings.GamepadOnly) {
        // Set directly and not through SwitchTo, so this path raises no change event.
        CurrentControlScheme = EControlScheme::Gamepad;
        return;
    }
    // The phone's back key arrives as Escape, and says nothing of how the player is playing.
    if (settings.TouchInput && Input::KeyHeld(Engine::EKey::Escape)) {
        return;
    }
    if (const std::optional<Engine::Controller>& controller = Input::LastActiveController()) {
        FollowController(*controller);
    }
    // Checked last, so an active touch overrides what the controller decided in the same frame.
    // Touch counts as Mouse.
    if (Mobile::TouchController::Instance && Mobile::TouchController::Instance->TouchActive()) {
        SwitchTo(EControlScheme::Mouse);
    }
}

const Engine::Sprite* Runtime::GetButtonGlyph(InputActionIds action, bool alwaysShowGlyph) {
    const std::optional<Engine::Controller> controller = ControllerForPrompts();
    const auto binding = controller ? Input::FirstBinding(action, controller->Type) : std::nullopt;
    if (!binding || !Configuration) {
        return nullptr;
    }
    const bool keyboard = controller->Type != EControllerType::Gamepad;
    // The number is a key or a gamepad element depending on the device, so GetGlyph needs the
    // keyboard flag to read it correctly.
    const int element = keyboard ? static_cast<int>(binding->Key) : static_cast<int>(binding->Element);
    return Configuration->GetGlyph(keyboard, alwaysShowGlyph, controller->HardwareGuid, element, binding->Range);
}

}  // namespace Platforms
