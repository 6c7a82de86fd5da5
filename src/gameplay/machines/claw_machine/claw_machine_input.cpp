/*
 * Turns buttons, input actions and touch into commands for the current claw. Update handles drops,
 * interruptions, skipped turns and the claw timer once per frame, while FixedUpdate steers; both
 * hold back while the popup guard blocks input. Two flags carry the state: one allows drops and
 * skips, the other allows steering. DropClaw closes the first and decides the second.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/steering.h"
#include "gameplay/machines/claws/kinds/propeller_claw.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "mobile/input/touch_controller.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/hud/claw_timer.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {
namespace {

using Platforms::ClawTouchInput;

const Platforms::SettingsData& Options() {
    return Platforms::Runtime::Settings->ActiveSettings;
}

}  // namespace

void ClawMachine::Update() {
    const Game* game = Game::Instance;
    if (!game || !game->Data) {
        return;
    }
    ClawMachineButtonParent->SetActive(!game->IsAnyOverlayShown() && Options().ShowMouseInputs == Platforms::OnOff::On);
    const bool dropClicked = DropButton->Clicked();
    // Runs even in blocked frames, and before the guard is asked, so that the answer rests on the
    // current state.
    _popupGuard.Watch();
    if (!_popupGuard.BlocksInput()) {
        HandleButtons(dropClicked || Engine::Input::ActionDown(Platforms::InputActionIds::DropClaw));
        HandleTouch();
    }
}

void ClawMachine::FixedUpdate() {
    if (_playerClawMovementAllowed && !_popupGuard.BlocksInput()) {
        Steering::FromButtons(*LeftButton, *RightButton).ApplyTo(*this);
        Steering::FromTouch().ApplyTo(*this);
    }
}

// One press means two things: it interrupts a claw that is already down, or drops one that is
// waiting. The interruption is tried first, so the press that drops a claw cannot interrupt it in
// the same call.
void ClawMachine::HandleButtons(bool dropPressed) {
    ClawTimer->Show(IsClawTimerRunning());
    if (dropPressed) {
        InterruptClaw();
    }
    const RoomSetting* room = Game::GetCurrentRoom();
    SkipTurnButton->Owner().SetActive(_playerInputAllowed && room && (room->IsClawMachineRoom() || room->IsCombat()));
    if (!_playerInputAllowed) {
        return;
    }
    // The timer comes first: when it runs out, the claw drops even if the player clicks skip in
    // that frame.
    if (IsClawTimerRunning() && RunClawTimer()) {
        DropClaw();
        _isFirstItemThisClaw = true;
    } else if (SkipTurnButton->Clicked()) {
        CancelTurn();
    } else if (dropPressed) {
        DropClaw();
    }
}

// Depends on player input, so the countdown stops as soon as DropClaw closes that input.
bool ClawMachine::IsClawTimerRunning() const {
    return _playerInputAllowed && Game::Instance->Data->ClawTimerActive && IsInFight();
}

// Returns true once the time is used up. With a ClawTimer of 10 and 2.5 left the display gets
// 0.25; below zero it gets 0 instead of a negative share.
bool ClawMachine::RunClawTimer() {
    _remainingClawTime -= Engine::Time::Delta();
    const bool isUp = _remainingClawTime <= 0.0f;
    ClawTimer->UpdatePercentage(isUp ? 0.0f : _remainingClawTime / Game::Instance->Data->ClawTimer);
    return isUp;
}

void ClawMachine::HandleTouch() {
    const Mobile::TouchController* touch = Mobile::TouchController::Instance;
    if (!touch) {
        return;
    }
    ClawTouchInput mode{};
    const bool mayDrop = IsTouchDropAllowed(mode);
    // Either kind of press interrupts, whichever touch mode is set. This stands before the input
    // check because input is closed once a claw has dropped.
    if (mayDrop && (touch->PressUp() || touch->DoublePressUp())) {
        InterruptClaw();
    }
    if (!_playerInputAllowed) {
        return;
    }
    // A double tap skips the turn and takes precedence over a drop. Otherwise the touch mode
    // decides which press drops the claw, and the release that ends a swipe does not count as one.
    if (touch->DoubleTapUp()) {
        CancelTurn();
    } else if (mayDrop && !touch->SwipeRelease() &&
               (mode == ClawTouchInput::DoubleTap ? touch->DoublePressUp() : touch->PressUp())) {
        DropClaw();
    }
}

bool ClawMachine::IsTouchDropAllowed() {
    return Options().ClawTouchInput != ClawTouchInput::Button;
}

// Fills in the mode even when the answer is false.
bool ClawMachine::IsTouchDropAllowed(ClawTouchInput& mode) {
    mode = Options().ClawTouchInput;
    return IsTouchDropAllowed();
}

void ClawMachine::MoveRight(float mod) const {
    if (CurrentClaw) {
        CurrentClaw->MoveRight(mod);
    }
}

void ClawMachine::MoveLeft(float mod) const {
    if (CurrentClaw) {
        CurrentClaw->MoveLeft(mod);
    }
}

void ClawMachine::DropClaw() {
    if (CurrentClaw) {
        _playerInputAllowed = false;
        // A PropellerClaw can still be steered after the drop; for other claws steering ends here.
        _playerClawMovementAllowed = static_cast<bool>(CurrentClaw.As<PropellerClaw>());
        CurrentClaw->DropClaw();
        ClawDropped.Raise();
    }
}

// Does nothing for a claw that has not dropped yet, so callers may pass on a press without
// checking.
void ClawMachine::InterruptClaw() const {
    if (CurrentClaw && CurrentClaw->HasDropped) {
        CurrentClaw->InterruptCommand();
        ClawInterrupted.Raise();
    }
}

}  // namespace Gameplay
