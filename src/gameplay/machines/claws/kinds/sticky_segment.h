#pragma once

#include "engine/scene/component.h"
#include "gameplay/machines/claw_machine/pickup_item.h"

namespace Gameplay {

/// A part of a claw that glues the items which keep touching it. Its collider must report collisions.
class StickySegment final : public Engine::Component {
    REFLECT(StickySegment, Engine::Component);

    bool IsSticky = false;
    Engine::Ref<Engine::Collider> SegmentCollider;
    Engine::Ref<Engine::Body> SegmentBody;  ///< Its own, or else the one that carries it.

    void Init();
    void ReleaseItems() const;

    void OnCollisionStay(const Engine::Collision& collision) override;

private:
    ItemJoints _connectedItems;
};

}  // namespace Gameplay
