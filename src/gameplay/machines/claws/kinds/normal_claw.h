#pragma once

#include "gameplay/machines/claws/claw.h"

namespace Engine {
class HingeJoint;
}  // namespace Engine

namespace Gameplay {

/// Two fingers that close on whatever lies between them. Only their motors and friction hold the load.
class NormalClaw final : public Claw {
    REFLECT(NormalClaw, Claw);

    enum class EClawState { Open = 0, Closed = 1 };

    Engine::Ref<Engine::HingeJoint> LeftClaw;
    Engine::Ref<Engine::HingeJoint> RightClaw;
    Engine::Ref<Engine::Collider> PickupTrigger;  ///< Feels the pile on the way down.
    Engine::Ref<Engine::Collider> DropTrigger;    ///< Tells over the tray whether there is a load.
    EClawState ClawState = EClawState::Closed;

    void SetClawStrength(float strength) const;
    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;

private:
    void Init() override;
    Engine::Task OnClawSpawned() override;
    Engine::Task Drop() override;
    void FixedUpdate() override;

    /// The player's grab: down until the pile holds it back, close, lift, carry to the tray and let go.
    Engine::Task ClawMachinePickUpRoutine();
    Engine::Task ReachDown();
    Engine::Task Grip();
};

}  // namespace Gameplay
