#pragma once

#include "gameplay/machines/claws/aimed_claw.h"

namespace Engine {
class AreaEffector;
class ParticleSystem;
}  // namespace Engine

namespace Gameplay {

enum class EPropellerClawState { Inactive = 0, Aiming = 1, Blowing = 2 };

/// A fan that blows items through the box for as long as the run allows, while the player goes on turning it.
class PropellerClaw final : public AimedClaw {
    REFLECT(PropellerClaw, AimedClaw);

    EPropellerClawState State = EPropellerClawState::Inactive;
    Engine::Ref<Engine::AreaEffector> WindEffector;
    Engine::Ref<Engine::SceneObject> PropellerRotator;  ///< The blades.

    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;

private:
    /// The player's turn with this claw, from the drop until it tells the machine that its action is over.
    Engine::Task ClawRoutine();
    void Init() override;
    Engine::Task OnClawSpawned() override;
    Engine::Task Drop() override;
    void Update() override;
    void OnDestroyRequested() override;
    float RotationSpeed() const override;

    void SetBlowing(bool blowing);
    Engine::Task Sweep();

    Engine::Ref<Engine::ParticleSystem> _gusts;
    Engine::Ref<Engine::SceneObject> _aimGuide;  ///< Shows the wind's way before it blows.
    float _remainingBlowTime = 0.0f;
    SoundLoop _propellerSound;
};

}  // namespace Gameplay
