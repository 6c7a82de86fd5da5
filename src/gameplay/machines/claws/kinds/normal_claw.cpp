/*
 * Runs a claw with two motor-driven fingers. The coroutines set ClawState, and FixedUpdate turns
 * it into motor drive at every physics step, so a change of state is all that it takes to open or
 * close. The torque starts at the picking strength and changes to the moving strength once Grip
 * has given the fingers time to close.
 */
#include "gameplay/machines/claws/kinds/normal_claw.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"

namespace Gameplay {

FIELDS(NormalClaw) {
    FIELD(LeftClaw).Required();
    FIELD(RightClaw).Required();
    FIELD(PickupTrigger).Required();
    FIELD(DropTrigger).Required();
}

void NormalClaw::Init() {
    SetClawStrength(Setting().NormalClawSettings.ClawStrengthPicking);
}

void NormalClaw::SetClawStrength(float strength) const {
    LeftClaw->SetMaxMotorTorque(strength);
    RightClaw->SetMaxMotorTorque(strength);
}

// Not a coroutine itself, so the fingers are set to open at the call, before the base class's task
// is awaited.
Engine::Task NormalClaw::OnClawSpawned() {
    ClawState = EClawState::Open;
    return Claw::OnClawSpawned();
}

void NormalClaw::FixedUpdate() {
    Claw::FixedUpdate();
    const NormalClawSettings& tuning = Setting().NormalClawSettings;
    // The hinges mirror each other, so they get opposite signs. With a closing speed of 3, outward
    // is -3: the right finger is driven at 3 and the left at -3.
    const float outward = ClawState == EClawState::Open ? tuning.ClawOpenSpeed : -tuning.ClawCloseSpeed;
    RightClaw->DriveToLimit(-outward);
    LeftClaw->DriveToLimit(outward);
}

Engine::Task NormalClaw::Drop() {
    return ClawMachinePickUpRoutine();
}

Engine::Task NormalClaw::ClawMachinePickUpRoutine() {
    co_await ReachDown();
    Machine->OnClawDropedUnInterrupted(*this);
    co_await Grip();
    co_await LiftAndCarry(Setting().NormalClawSettings.PickupSpeed, Setting().NormalClawSettings.MoveSpeed);
    // A load gets time to stop swinging before the fingers open, and time to fall afterwards. An
    // empty claw goes straight to the opening below.
    if (TouchesItems(*DropTrigger)) {
        co_await Engine::Seconds(kSettleSeconds);
        ClawState = EClawState::Open;
        co_await LetLoadFall(kBeat);
    }
    ClawState = EClawState::Open;
    co_await Engine::Seconds(kBeat);
    ClawState = EClawState::Closed;
}

Engine::Task NormalClaw::EnemyClawRoutine(Engine::Vec2 startPosition) {
    co_await MoveToCustomStartPosition(startPosition);
    SetTopWallOpen(true);
    co_await ReachDown();
    co_await Grip();
    co_await LiftOutOfBox(Setting().NormalClawSettings.MoveSpeed);
}

Engine::Task NormalClaw::ReachDown() {
    return Descend(Box().LowLimit->Position().y, Setting().NormalClawSettings.DropSpeed,
                   [this] { return TouchesItems(*PickupTrigger) ? std::optional(kDigSeconds) : std::nullopt; });
}

Engine::Task NormalClaw::Grip() {
    ClawState = EClawState::Closed;
    co_await Engine::Seconds(Setting().NormalClawSettings.ClawClosingTime);
    // Comes after the wait, so that the fingers close on the pile with the picking torque and only
    // the lift uses this one.
    SetClawStrength(Setting().NormalClawSettings.ClawStrengthMoving);
}

}  // namespace Gameplay
