/*
 * Runs a fan that aims, blows items about with an area effector and then stops. SetBlowing is the
 * one switch between blowing and rest, and keeps wind, sound, particles, timer and state in step.
 * While it blows, Update counts the time down and turns the blades. The player steers during that
 * time through the machine's buttons, whereas an enemy's claw is swung by Sweep from its own
 * coroutine.
 */
#include "gameplay/machines/claws/kinds/propeller_claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/effectors.h"
#include "engine/render/particle_system.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/steering.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/runtime.h"
#include "ui/hud/claw_timer.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {
namespace {

/// After the wind has dropped, for the items still in the air.
constexpr float kLandingSeconds = 2.0f;
constexpr float kEnemyWindUpSeconds = 1.0f;
constexpr float kEnemyBlowSeconds = 7.0f;
constexpr float kEnemySweepDegrees = 100.0f;

}  // namespace

FIELDS(PropellerClaw) {
    FIELD(WindEffector).Required();
    FIELD(PropellerRotator).Required();
    FIELD(_gusts).Required();
    FIELD(_aimGuide).Required();
}

void PropellerClaw::Init() {
    WindEffector->ColliderMask = Platforms::Runtime::Configuration->ItemsLayerMask;
    WindEffector->ForceMagnitude = Setting().PropellerClawSettings.BlowSpeed;
    WindEffector->ForceAngle = Setting().PropellerClawSettings.BlowAngle;
    WindEffector->SetEnabled(false);
    _aimGuide->SetActive(false);
    _propellerSound.StartSilent(Sounds().PropellerClawSound, Slider->Position());
}

float PropellerClaw::RotationSpeed() const {
    return Setting().PropellerClawSettings.RotationSpeed;
}

Engine::Task PropellerClaw::OnClawSpawned() {
    // Steering by the buttons in this class's Update waits for Blowing, so this state only goes
    // with the guide that is shown before the drop.
    State = EPropellerClawState::Aiming;
    _aimGuide->SetActive(true);
    return Claw::OnClawSpawned();
}

void PropellerClaw::OnDestroyRequested() {
    Claw::OnDestroyRequested();
    _propellerSound.Stop();
}

void PropellerClaw::Update() {
    AimedClaw::Update();
    const float delta = Engine::Time::Delta();
    // Steering here turns by the frame, and so would go on through a pause.
    if (State != EPropellerClawState::Blowing || delta == 0.0f) {
        return;
    }
    // An enemy's claw must not follow the player's buttons; Sweep sets its aim instead.
    if (!IsUsedByEnemy()) {
        Steering::FromButtons(*Machine->LeftButton, *Machine->RightButton).ApplyTo(*this);
    }
    _remainingBlowTime -= delta;
    // The bar shows the share that is left: with a PropellerTime of 8 and 6 seconds to go it gets
    // 0.75.
    Machine->PropellerClawTimer->UpdatePercentage(_remainingBlowTime / Game::Instance->Data->PropellerTime);
    PropellerRotator->SetLocalRotation(PropellerRotator->LocalRotation() +
                                       Setting().PropellerClawSettings.PropellerSpriteRotationSpeed * delta);
}

void PropellerClaw::SetBlowing(bool blowing) {
    State = blowing ? EPropellerClawState::Blowing : EPropellerClawState::Inactive;
    // Refilled on both switches. ClawRoutine reads it right after switching on, so the call must
    // come before its wait.
    _remainingBlowTime = Game::Instance->Data->PropellerTime;
    Machine->PropellerClawTimer->Show(blowing);
    Machine->PropellerClawTimer->UpdatePercentage(1.0f);
    WindEffector->SetEnabled(blowing);
    PropellerRotator->SetLocalRotation(0.0f);
    // Hidden either way, since the guide belongs to the aiming that ends with the first switch.
    _aimGuide->SetActive(false);
    _propellerSound.SetAudible(blowing);
    if (blowing) {
        _gusts->Play();
    } else {
        _gusts->Stop();
    }
}

Engine::Task PropellerClaw::Drop() {
    return ClawRoutine();
}

Engine::Task PropellerClaw::ClawRoutine() {
    SetBlowing(true);
    co_await Engine::Seconds(_remainingBlowTime);
    SetBlowing(false);
    // Swings the fan back upright only after the wind is off, so that the turn does not blow items
    // about.
    AimAt(0.0f);
    co_await Engine::Seconds(kLandingSeconds);
}

Engine::Task PropellerClaw::EnemyClawRoutine(Engine::Vec2 /*startPosition*/) {
    co_await ArriveForEnemy();
    SetTopWallOpen(true);
    co_await Engine::Seconds(kEnemyWindUpSeconds);
    SetBlowing(true);
    co_await Sweep();
    SetBlowing(false);
    co_await LiftOutOfBox(Setting().VerticalSpeed);
}

// Swings the aim to and fro for 7 seconds of game time. Elapsed time and turn both use the frame's
// delta, so a frame with a delta of zero changes neither.
Engine::Task PropellerClaw::Sweep() {
    float direction = 1.0f;
    float elapsed = 0.0f;
    while (elapsed < kEnemyBlowSeconds) {
        elapsed += Engine::Time::Delta();
        AimAt(TargetRotation() + direction * RotationSpeed() * Engine::Time::Delta());
        // Multiplying by the direction lets one test serve both ends. Going up, a target of 101
        // flips the direction to -1; the product is then -101, so it does not flip back until the
        // target falls below -100.
        if (direction * TargetRotation() > kEnemySweepDegrees) {
            direction = -direction;
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Gameplay
