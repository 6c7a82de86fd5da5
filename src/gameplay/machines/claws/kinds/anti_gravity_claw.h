#pragma once

#include "engine/core/color.h"
#include "gameplay/machines/claws/claw.h"

namespace Engine {
class AreaEffector;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Gameplay {

/// A jet of the anti-gravity claw, which blows floating items aside.
class AntiGravityExhaust final : public Engine::Component {
    REFLECT(AntiGravityExhaust, Engine::Component);

    Engine::Ref<Engine::AreaEffector> Effector;
    Engine::Ref<Engine::ParticleSystem> Particles;

    void Init() const;
    void StartExhaust() const;
    void StopExhaust() const;
};

/// Stays where it is and changes gravity for a while; whatever then comes down over the tray is collected.
/// In an enemy's hands it makes some of the items fall upward, out of the box.
class AntiGravityClaw final : public Claw {
    REFLECT(AntiGravityClaw, Claw);

    enum class EGravityClawState { Active = 0, Inactive = 1 };

    std::vector<Engine::Ref<AntiGravityExhaust>> Exhausts;
    Engine::Color NormalColor;
    Engine::Color ActiveColor;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> ColorChangingSprites;
    std::vector<Engine::Ref<Engine::Body>> SwapGravityOnBodies;
    EGravityClawState ClawState = EGravityClawState::Inactive;

    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;

private:
    /// The player's grab, from the drop until the claw tells the machine that its action is over.
    Engine::Task PickUpRoutine();
    void Init() override;
    Engine::Task Drop() override;

    void ChangeGravity();
    void RestoreGravity() const;
    void ShowEffect(bool active) const;
};

}  // namespace Gameplay
