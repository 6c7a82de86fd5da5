/*
 * Lifts items by changing the gravity of the whole physics world for a while, with no contact
 * between claw and catch. The player's grab changes gravity, runs the exhausts, restores gravity,
 * and only then crosses to the tray. The enemy's grab opens the top wall and turns the gravity
 * scale of randomly drawn items instead, without the exhausts. Both must pair `ChangeGravity` with
 * `RestoreGravity`, and set `ClawState` back themselves.
 */
#include "gameplay/machines/claws/kinds/anti_gravity_claw.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/effectors.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

constexpr float kPauseOverTray = 1.0f;
constexpr float kEnemyEffectSeconds = 5.0f;
constexpr int kEnemyLiftPercent = 30;

}  // namespace

FIELDS(AntiGravityExhaust) {
    FIELD(Effector).Required();
    FIELD(Particles).Required();
}

// The mask limits the jet to the item layers, and stopping it here makes the state saved on the
// template irrelevant.
void AntiGravityExhaust::Init() const {
    Effector->ColliderMask = Platforms::Runtime::Configuration->ItemsLayerMask;
    StopExhaust();
}

void AntiGravityExhaust::StartExhaust() const {
    Effector->SetEnabled(true);
    Particles->Play();
}

void AntiGravityExhaust::StopExhaust() const {
    Effector->SetEnabled(false);
    Particles->Stop();
}

FIELDS(AntiGravityClaw) {
    FIELD(Exhausts);
    FIELD(NormalColor);
    FIELD(ActiveColor);
    FIELD(ColorChangingSprites);
    FIELD(SwapGravityOnBodies);
}

void AntiGravityClaw::Init() {
    ShowEffect(false);
    std::ranges::for_each(Exhausts, &AntiGravityExhaust::Init);
}

Engine::Task AntiGravityClaw::Drop() {
    return PickUpRoutine();
}

Engine::Task AntiGravityClaw::PickUpRoutine() {
    const AntiGravityClawSettings& tuning = Setting().AntigravityClawSettings;
    ChangeGravity();
    std::ranges::for_each(Exhausts, &AntiGravityExhaust::StartExhaust);
    co_await Engine::Seconds(tuning.GravityChangeTime);
    // The exhausts outlast the effect: with a `GravityChangeTime` of 3 and a `WaitToMoveTime` of
    // 1, gravity is changed for 3 seconds and the jets blow for 4.
    RestoreGravity();
    co_await Engine::Seconds(tuning.WaitToMoveTime);

    ClawState = EGravityClawState::Inactive;
    std::ranges::for_each(Exhausts, &AntiGravityExhaust::StopExhaust);
    // Reported before the claw moves, since it carries nothing that it would have to release over
    // the tray.
    Machine->OnClawItemsDropped(*this);
    co_await CarryToTray(tuning.MoveSpeed);
    co_await Engine::Seconds(kPauseOverTray);
}

Engine::Task AntiGravityClaw::EnemyClawRoutine(Engine::Vec2 startPosition) {
    co_await MoveToCustomStartPosition(startPosition);
    SetTopWallOpen(true);
    ChangeGravity();
    for (const PickupItem* item : Machine->CurrentItems) {
        // Drawn for each item by itself, so the share varies from grab to grab: a 29 turns the
        // item, a 30 leaves it alone.
        if (Engine::Random::Shared().Next(0, 100) < kEnemyLiftPercent) {
            item->RigidBody->SetGravityScale(-1.0f);
        }
    }
    co_await Engine::Seconds(kEnemyEffectSeconds);

    SetTopWallOpen(false);
    RestoreGravity();
    // Resets the items listed now, whether they were turned or not, so the draw need not be
    // remembered.
    for (const PickupItem* item : Machine->CurrentItems) {
        item->RigidBody->SetGravityScale(1.0f);
    }
    ClawState = EGravityClawState::Inactive;
    co_await LiftOutOfBox(Setting().AntigravityClawSettings.MoveSpeed);
}

void AntiGravityClaw::ChangeGravity() {
    Platforms::AudioSystem::PlaySoundEffect(Sounds().AntiGraviySound, Slider->Position());
    ClawState = EGravityClawState::Active;
    ShowEffect(true);
    Engine::Physics::SetGravity(Setting().AntigravityClawSettings.Gravity);
}

// Returns to the engine's normal gravity, not to the value found by `ChangeGravity`. `ClawState`
// stays active until the caller changes it.
void AntiGravityClaw::RestoreGravity() const {
    ShowEffect(false);
    Engine::Physics::SetGravity(Engine::kNormalGravity);
}

void AntiGravityClaw::ShowEffect(bool active) const {
    for (Engine::SpriteRenderer* sprite : ColorChangingSprites) {
        sprite->Color = active ? ActiveColor : NormalColor;
    }
    // A scale of -1 cancels a reversal of gravity: under a gravity of (0, 2) these bodies are
    // still pulled by (0, -2).
    for (Engine::Body* body : SwapGravityOnBodies) {
        body->SetGravityScale(active ? -1.0f : 1.0f);
    }
}

}  // namespace Gameplay
