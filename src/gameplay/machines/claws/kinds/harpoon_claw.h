#pragma once

#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/claws/claw.h"

namespace Gameplay {

/// The harpoon's arrow: a free body while it flies, welded to its launcher while it rests.
class HarpoonArrow final : public Engine::Component {
    REFLECT(HarpoonArrow, Engine::Component);

    Engine::Ref<Engine::Body> Base;   ///< The launcher.
    Engine::Ref<Engine::Body> Chain;  ///< What the launcher hangs from.
    Engine::Ref<Engine::Body> ArrowBody;
    Engine::Ref<Engine::LineRenderer> ArrowLine;
    Engine::Ref<Engine::FixedJoint> ArrowJoint;
    Engine::Ref<Engine::Collider> HookTrigger;

    void Shoot(Engine::Vec2 direction, float force);
    bool HasPiercedItems() const;
    /// Fastens the items in the hook's area that it does not hold yet, and marks them to be used twice.
    void Hook();
    /// Always ends with the arrow back on its launcher, however stuck it was.
    Engine::Task ReelBack(float speed);
    Engine::Task ReleaseItems();

private:
    void Update() override;

    ItemJoints _hookedItems;
};

/// Shoots an arrow down its own axis and reels in what it has pierced.
class HarpoonClaw final : public Claw {
    REFLECT(HarpoonClaw, Claw);

    Engine::Ref<HarpoonArrow> Harpoon;

    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;

private:
    void Init() override;
    Engine::Task Drop() override;

    /// The player's grab, from the drop until the claw tells the machine that its action is over.
    Engine::Task PickUpRoutine();
    Engine::Task ShootAndReelIn();
};

}  // namespace Gameplay
