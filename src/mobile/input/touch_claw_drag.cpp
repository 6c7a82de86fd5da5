/*
 * Joins touch input to claw steering. Update turns the finger into a world position and keeps
 * three flags: `_clawPressed` for the hold, `_touchActive` for a drag under the finger and
 * `_targetReached` for nothing left to steer. FixedUpdate then steers the claw of the current
 * machine through Follow. A press takes hold, a swipe begins the drag, and a release fixes the
 * last target.
 */
#include "mobile/input/touch_claw_drag.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/steering.h"
#include "gameplay/machines/claws/kinds/propeller_claw.h"
#include "gameplay/machines/claws/kinds/slingshot_claw.h"
#include "gameplay/machines/pachinko/pachinko_claw.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/run/game.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/input/touch_controller.h"

namespace Mobile {

using Gameplay::Game;

FIELDS(TouchClawDrag) {
    FIELD(_clawCenterOffset);
    FIELD(_maxDistanceToClaw);
}

void TouchClawDrag::OnCreate() {
    if (Instance) {
        Engine::Destroy(this);
        return;
    }
    Instance = this;
    Engine::KeepAcrossScenes(Owner());
}

void TouchClawDrag::OnDestroy() {
    // A duplicate that removes itself must not clear the pointer to the one that stays.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void TouchClawDrag::Update() {
    const TouchController* touch = TouchController::Instance;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!touch || !camera) {
        return;
    }
    // Once the finger is gone the position is the mouse's, which a physics step must not take for the target.
    if (touch->TouchActive()) {
        _touchWorldSpace = camera->ScreenToWorld(touch->ScreenPosition());
    }
    if (touch->PressDown()) {
        TryGrab();
    } else if (touch->TouchStart()) {
        // A hold left over from a tap on the claw must not make a drag of an unrelated swipe.
        _clawPressed = _clawPressed && !_targetReached;
    }
    if (_clawPressed && touch->SwipeStart()) {
        _targetReached = false;
        _touchActive = true;
    }
    // Also ends when the touch stops without a swipe release, as a cancelled one does.
    if (_clawPressed && _touchActive && (touch->SwipeRelease() || !touch->TouchActive())) {
        _lastReleaseTouchPosition = _touchWorldSpace;
        _touchActive = false;
        OnClawSwipeTriggered.Raise(false);
    }
}

void TouchClawDrag::TryGrab() {
    const GameState state = GameStateInterpreter::CurrentGameState();
    // States other than these two give no machine, so the press can't take hold of anything.
    _currentMachine = state == GameState::Dungeon ? MachineTarget::ClawMachine : MachineTarget::None;
    _currentMachine = state == GameState::Pachinko ? MachineTarget::PachinkoMachine : _currentMachine;
    const std::optional<Engine::Vec2> claw = GrabbableClawPosition();
    // The offset is added before measuring. With the defaults and a slider at (2, 5), the centre
    // is (2, 4), so a finger at (2.6, 4) is 0.6 away and takes hold.
    _clawPressed = claw && glm::distance(*claw + _clawCenterOffset, _touchWorldSpace) <= _maxDistanceToClaw;
    // Holds back the steering until a swipe starts; a plain tap on the claw doesn't move it.
    _targetReached = true;
    if (_clawPressed) {
        OnClawSwipeTriggered.Raise(true);
    }
}

std::optional<Engine::Vec2> TouchClawDrag::GrabbableClawPosition() const {
    const Game* game = Game::Instance;
    if (game && _currentMachine == MachineTarget::PachinkoMachine && game->PachinkoMachine->Claw) {
        return game->PachinkoMachine->Claw->Slider->Position();
    }
    if (game && _currentMachine == MachineTarget::ClawMachine) {
        const Engine::Ref<Gameplay::Claw> claw = game->ClawMachine->CurrentClaw;
        // The slingshot claw can't be grabbed this way and falls through to no position.
        if (claw && !claw.As<Gameplay::SlingshotClaw>()) {
            return claw->Slider->Position();
        }
    }
    return std::nullopt;
}

template <class Steerable>
void TouchClawDrag::Follow(Steerable& claw, bool onlyTurns) {
    constexpr float kNearEnough = 0.01f;
    // Only the horizontal gap counts: to the finger during the drag, to the point of release
    // afterwards.
    const float gap = (_touchActive ? _touchWorldSpace : _lastReleaseTouchPosition).x - claw.Slider->Position().x;
    // While the finger is down, the hold outlasts a closed gap, since the finger may move on. A
    // claw that only turns stops at release instead of gliding.
    if (!_touchActive && (onlyTurns || std::abs(gap) < kNearEnough)) {
        _clawPressed = false;
        _targetReached = true;
        return;
    }
    // Slows down near the target: a gap of 0.3 steers at 0.3, and a gap of 4 at the full 1. A claw
    // that only turns gets full speed throughout.
    const float speed = onlyTurns ? 1.0f : std::min(std::abs(gap), 1.0f);
    Gameplay::Steering{.Right = gap > 0.0f ? speed : 0.0f, .Left = gap < 0.0f ? speed : 0.0f}.ApplyTo(claw);
}

void TouchClawDrag::FixedUpdate() {
    const Game* game = Game::Instance;
    if (!_clawPressed || _targetReached || !game || !TouchController::Instance) {
        return;
    }
    if (_currentMachine == MachineTarget::ClawMachine) {
        const Engine::Ref<Gameplay::Claw> claw = game->ClawMachine->CurrentClaw;
        // Once the machine forbids movement the drag is over, and it doesn't resume by itself when
        // movement is allowed again.
        _targetReached = !game->ClawMachine->ClawMovementAllowed();
        if (!_targetReached && claw) {
            Follow(*claw, static_cast<bool>(claw.As<Gameplay::PropellerClaw>()));
        }
    } else if (_currentMachine == MachineTarget::PachinkoMachine) {
        _targetReached = !game->PachinkoMachine->ClawMovementAllowed();
        if (!_targetReached && game->PachinkoMachine->Claw) {
            Follow(*game->PachinkoMachine->Claw, false);
        }
    }
}

}  // namespace Mobile
