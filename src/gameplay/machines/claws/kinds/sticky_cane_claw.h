#pragma once

#include "gameplay/machines/claws/claw.h"

namespace Gameplay {

class StickySegment;

/// A cane that is pushed into the pile and there grows spikes, to which items stick.
class StickyCaneClaw final : public Claw {
    REFLECT(StickyCaneClaw, Claw);

    enum class EStickyClawState { Sticky = 0, NotSticky = 1 };

    Engine::Ref<StickySegment> StickyPart;
    float PickupHeightOffset = 0.0f;  ///< How far above the start height it carries its load.
    EStickyClawState ClawState = EStickyClawState::NotSticky;

    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;

private:
    /// The player's grab, from the drop until the claw tells the machine that its action is over.
    Engine::Task PickUpRoutine();
    void Init() override;
    Engine::Task Drop() override;
    void FixedUpdate() override;

    void SetState(EStickyClawState state);
};

}  // namespace Gameplay
