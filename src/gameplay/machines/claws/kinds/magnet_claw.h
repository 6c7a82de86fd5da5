#pragma once

#include "engine/scene/layers.h"
#include "gameplay/machines/claws/claw.h"

namespace Engine {
class CapsuleCollider;
class PointEffector;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Gameplay {

/// Goes down like the normal claw, and holds by pulling.
class MagnetClaw final : public Claw {
    REFLECT(MagnetClaw, Claw);

    enum class EMagnetClawState { Active = 0, Inactive = 1 };

    Engine::Ref<Engine::Collider> NearbyItemTrigger;
    Engine::LayerMask TriggerLayer;  ///< What switches it on at a touch, and counts as a load.
    Engine::LayerMask MagnetLayer;   ///< What it pulls.
    Engine::Ref<Engine::SpriteRenderer> MagnetClawRenderer;
    const Engine::Sprite* MagnetClawActive = nullptr;
    const Engine::Sprite* MagnetClawInactive = nullptr;
    Engine::Ref<Engine::PointEffector> MagnetEffector;
    Engine::Ref<Engine::CapsuleCollider> MagnetEffectorCollider;
    EMagnetClawState ClawState = EMagnetClawState::Inactive;

    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;

private:
    /// The player's grab, from the drop until the claw tells the machine that its action is over.
    Engine::Task PickUpRoutine();
    void Init() override;
    Engine::Task Drop() override;
    void FixedUpdate() override;
    void OnDestroyRequested() override;

    void ApplyState() const;
    Engine::Task ReachDownAndSwitchOn();
    Engine::Task FadeOut();

    Engine::Ref<Engine::SceneObject> _fieldEffect;  ///< Shown while it pulls.
    float _magnetStrength = 0.0f;                   ///< Negative, as a pull is.
    SoundLoop _magnetSound;
};

}  // namespace Gameplay
