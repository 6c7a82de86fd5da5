/*
 * Welds pickup items to a claw's body while they touch it, and cuts them loose on demand. Init
 * must run before the first sticky contact, since it finds the body that each weld attaches to.
 */
#include "gameplay/machines/claws/kinds/sticky_segment.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace Gameplay {

FIELDS(StickySegment) {}

void StickySegment::Init() {
    SegmentCollider = Owner().Get<Engine::Collider>();
    SegmentBody = Owner().GetInParents<Engine::Body>();
}

void StickySegment::OnCollisionStay(const Engine::Collision& collision) {
    const Engine::Ref<PickupItem> item = IsSticky ? collision.Other->Owner().Get<PickupItem>() : nullptr;
    if (!item) {
        return;
    }
    const auto* joint = _connectedItems.Find(item);
    if (!joint) {
        _connectedItems[item] = &Engine::FixedJoint::Weld(*item->RigidBody, *SegmentBody, PickupItem::kGlueStrength);
    } else if (!*joint) {
        // The joint is gone, so the entry goes too, and a later contact step can weld the item
        // afresh.
        _connectedItems.Remove(item);
    }
}

void StickySegment::ReleaseItems() const {
    for (const auto& [item, joint] : _connectedItems) {
        Engine::Destroy(joint.Get());
    }
}

}  // namespace Gameplay
