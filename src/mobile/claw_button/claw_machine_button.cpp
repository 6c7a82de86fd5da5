/*
 * Turns the events of the claw and pachinko machines into one `ClawState`, which switches the glow
 * on or off through SetState. Apart from that, Update decides each frame whether the button itself
 * is shown and can be pressed.
 */
#include "mobile/claw_button/claw_machine_button.h"

#include "engine/assets/fields.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/run/game.h"

namespace Mobile::ClawButton {

using Gameplay::ClawMachine;

FIELDS(ClawMachineButton) {
    FIELD(_clawButtonGlowAnimation).Required();
    FIELD(_canvasGroup).Required();
}

void ClawMachineButton::OnCreate() {
    const auto enterOn = [this](Engine::Event<>& event, ClawState state) {
        event.Subscribe(this, [this, state] { SetState(state); });
    };
    enterOn(ClawMachine::ClawReady, ClawState::Ready);
    enterOn(ClawMachine::ClawDropped, ClawState::Dropping);
    enterOn(ClawMachine::ClawInterrupted, ClawState::Closed);
    enterOn(ClawMachine::ClawUninterrupted, ClawState::Closed);
    enterOn(ClawMachine::ClawActionFinished, ClawState::Closed);
    enterOn(ClawMachine::ClawItemsDropped, ClawState::None);
    Gameplay::PachinkoMachine::OnMovementAllowed.Subscribe(
        this, [this](bool allowed) { SetState(allowed ? ClawState::Ready : ClawState::Closed); });
}

// The state is stored even while the component is inactive; OnEnable passes it in again, so the
// glow catches up.
void ClawMachineButton::SetState(ClawState state) {
    _state = state;
    // Dropping and None match neither branch and leave the glow as it was.
    if (IsActiveAndEnabled() && state == ClawState::Ready) {
        _clawButtonGlowAnimation->Enable();
    } else if (IsActiveAndEnabled() && state == ClawState::Closed) {
        _clawButtonGlowAnimation->Disable();
    }
}

void ClawMachineButton::Update() {
    const Gameplay::Game* game = Gameplay::Game::Instance;
    // Without a running game the button stays hidden, and the null test must come before the popup
    // query.
    const bool shown = !ClawMachine::IsTouchDropAllowed() && game && !game->IsPopupShown(true);
    _fade.Step(*_canvasGroup, shown);
    _canvasGroup->Interactable = _canvasGroup->BlocksPointer = shown;
}

}  // namespace Mobile::ClawButton
