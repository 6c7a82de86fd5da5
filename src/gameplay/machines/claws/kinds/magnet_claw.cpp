/*
 * Runs a claw that goes down, switches a magnet on, lifts what it pulls and lets go by fading the
 * pull away. The coroutines only change ClawState and the strength; ApplyState, run at every
 * physics step, carries both over to the effector, sprite, field effect and sound. The player's
 * and the enemy's routine share the way down, but only the player's switches the magnet off again.
 */
#include "gameplay/machines/claws/kinds/magnet_claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/run/game.h"
#include "platforms/audio/audio_settings.h"

namespace Gameplay {
namespace {

constexpr float kMetalContactSeconds = 0.1f;
constexpr float kFadePerSecond = 10.0f;
constexpr float kPauseAfterFade = 0.2f;

}  // namespace

FIELDS(MagnetClaw) {
    FIELD(NearbyItemTrigger).Required();
    FIELD(TriggerLayer);
    FIELD(MagnetLayer);
    FIELD(MagnetClawRenderer).Required();
    FIELD(MagnetClawActive).Required();
    FIELD(MagnetClawInactive).Required();
    FIELD(MagnetEffector).Required();
    FIELD(MagnetEffectorCollider).Required();
    FIELD(_fieldEffect).Required();
}

void MagnetClaw::Init() {
    MagnetEffector->ColliderMask = MagnetLayer;
    // The setting is a positive amount and the effector pulls on a negative one, so 5 becomes -5
    // here. FadeOut later uses this value up.
    _magnetStrength = -Setting().MagnetClawSettings.MagnetStrength;
    // Scales the size that the collider has now, so a second call on the same claw would multiply
    // it again.
    MagnetEffectorCollider->SetSize(MagnetEffectorCollider->Size() * Game::Instance->Data->MagnetismMultiplier);
    _magnetSound.StartSilent(Sounds().MagnetClawSound, Slider->Position());
    ApplyState();
}

void MagnetClaw::FixedUpdate() {
    Claw::FixedUpdate();
    ApplyState();
}

void MagnetClaw::ApplyState() const {
    const bool isOn = ClawState == EMagnetClawState::Active;
    MagnetEffector->ForceMagnitude = _magnetStrength;
    MagnetEffector->SetEnabled(isOn);
    MagnetClawRenderer->Sprite = isOn ? MagnetClawActive : MagnetClawInactive;
    _fieldEffect->SetActive(isOn);
    _magnetSound.SetAudible(isOn);
}

void MagnetClaw::OnDestroyRequested() {
    Claw::OnDestroyRequested();
    _magnetSound.Stop();
}

Engine::Task MagnetClaw::Drop() {
    return PickUpRoutine();
}

Engine::Task MagnetClaw::PickUpRoutine() {
    co_await ReachDownAndSwitchOn();
    Machine->OnClawDropedUnInterrupted(*this);
    co_await Engine::Seconds(kGatherSeconds);
    co_await LiftAndCarry(Setting().MagnetClawSettings.PickupSpeed, Setting().MagnetClawSettings.MoveSpeed);
    // Without a load from TriggerLayer there is nothing to let down gently, so the fade is skipped
    // and the magnet just goes off below.
    if (NearbyItemTrigger->IsTouchingLayers(TriggerLayer)) {
        co_await FadeOut();
        co_await LetLoadFall(kFallSeconds);
    }
    ClawState = EMagnetClawState::Inactive;
    co_await Engine::Seconds(kBeat);
}

Engine::Task MagnetClaw::EnemyClawRoutine(Engine::Vec2 startPosition) {
    co_await MoveToCustomStartPosition(startPosition);
    SetTopWallOpen(true);
    co_await ReachDownAndSwitchOn();
    co_await Engine::Seconds(kGatherSeconds);
    co_await LiftOutOfBox(Setting().MagnetClawSettings.MoveSpeed);
}

Engine::Task MagnetClaw::ReachDownAndSwitchOn() {
    // Metal is tested first: when the trigger touches both kinds, the 0.1 seconds win over
    // kDigSeconds. An empty answer means that nothing has been felt yet.
    co_await Descend(Box().MagnetClawLowLimit->Position().y, Setting().MagnetClawSettings.DropSpeed, [this] {
        if (NearbyItemTrigger->IsTouchingLayers(TriggerLayer)) {
            return std::optional(kMetalContactSeconds);
        }
        return TouchesItems(*NearbyItemTrigger) ? std::optional(kDigSeconds) : std::nullopt;
    });
    ClawState = EMagnetClawState::Active;
}

// Weakens the pull by 10 a second, so a strength of -5 is gone after half a second. The clamp at
// zero keeps the last step from turning the pull into a push and ends the loop.
Engine::Task MagnetClaw::FadeOut() {
    while (_magnetStrength < 0.0f) {
        co_await Engine::NextPhysicsStep();
        _magnetStrength = std::min(_magnetStrength + kFadePerSecond * Engine::kPhysicsStep, 0.0f);
    }
    co_await Engine::Seconds(kPauseAfterFade);
    ClawState = EMagnetClawState::Inactive;
}

}  // namespace Gameplay
