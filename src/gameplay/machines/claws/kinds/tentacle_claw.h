#pragma once

#include <array>

#include "gameplay/machines/claws/claw.h"

namespace Gameplay {

class StickySegment;

/// A chain of sticky segments.
class TentacleClawArm final : public Engine::Component {
    REFLECT(TentacleClawArm, Engine::Component);

    std::vector<Engine::Ref<StickySegment>> Segments;  ///< From the root to the tip.
    Engine::Ref<StickySegment> LastSegment;

    void Init() const;
    void SetSticky(bool sticky) const;
    /// From the root to the tip, one segment a frame.
    Engine::Task ReleaseItems() const;
};

/// Three soft arms, to which everything that they brush sticks. In liquid the outer two spread.
class TentacleClaw final : public Claw {
    REFLECT(TentacleClaw, Claw);

    enum class ETentacleClawState { Sticky = 0, NotSticky = 1 };

    Engine::Ref<TentacleClawArm> RightArm;
    Engine::Ref<TentacleClawArm> LeftArm;
    Engine::Ref<TentacleClawArm> MiddleArm;
    ETentacleClawState ClawState = ETentacleClawState::NotSticky;

    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;

private:
    /// The player's grab, from the drop until the claw tells the machine that its action is over.
    Engine::Task PickUpRoutine();
    void Init() override;
    Engine::Task Drop() override;
    void FixedUpdate() override;

    std::array<const TentacleClawArm*, 3> Arms() const { return {RightArm, LeftArm, MiddleArm}; }
    void SetState(ETentacleClawState state);
    void Drift(const TentacleClawArm& arm, float side) const;
    Engine::Task ReachDown();
};

}  // namespace Gameplay
