/*
 * Reduces the solver's contacts to pairs of colliders and turns the difference between two steps
 * into enter, stay and exit callbacks. While the solver runs, NoteMeeting gathers the pairs that
 * meet. Deliver then takes that list, sets _touching to what the contact lists show now, and
 * compares both with the previous _touching. A pair is ordered, Own before Other, so one contact
 * can give two records, one from either side.
 */
#include "engine/physics/collision_reporter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_bridge.h"

namespace Engine {
namespace {

using Callback = void (Component::*)(const Collision&);

bool HasPair(const std::vector<Collision>& collisions, const Collision& pair) {
    return std::ranges::any_of(collisions, [&pair](const Collision& collision) {
        return collision.Own.Get() == pair.Own.Get() && collision.Other.Get() == pair.Other.Get();
    });
}

void AddPair(std::vector<Collision>& collisions, const Collision& pair) {
    if (!HasPair(collisions, pair)) {
        collisions.push_back(pair);
    }
}

/// The contact as seen from `own`, one of its two fixtures.
Collision Describe(b2Contact& contact, b2Fixture& own) {
    // Box2D's normal points from fixture A to fixture B. Negating it when `own` is A makes the
    // reported normal point from the other collider towards `own` on both sides.
    const bool isFirst = contact.GetFixtureA() == &own;
    b2Fixture& other = *(isFirst ? contact.GetFixtureB() : contact.GetFixtureA());
    b2WorldManifold manifold{};
    contact.GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    return {&ColliderOf(own), &ColliderOf(other), FromNative(point),
            FromNative(isFirst ? -manifold.normal : manifold.normal),
            FromNative(other.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                       own.GetBody()->GetLinearVelocityFromWorldPoint(point))};
}

bool IsLive(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsDestroyed();
}

void Send(const Collision& collision, Callback callback) {
    // An exit goes out even when Other is disabled or gone, so its listeners can't rely on Other.
    // The remaining callbacks need both sides live.
    if (!IsLive(collision.Own) || (callback != &Component::OnCollisionExit && !IsLive(collision.Other))) {
        return;
    }
    // This is a copy, so a callback that adds or removes components doesn't disturb the loop
    // below.
    std::vector<Component*> listeners = collision.Own->Owner().Components();
    const Body* body = collision.Own->AttachedBody();
    // A body on another object hears of its collider's contacts too. When both sit on one object,
    // the check keeps its components from being called twice.
    if (body && &body->Owner() != &collision.Own->Owner()) {
        listeners.insert(listeners.end(), body->Owner().Components().begin(), body->Owner().Components().end());
    }
    for (Component* listener : listeners) {
        if (listener->IsActiveAndEnabled()) {
            Log::Guarded([&] { (listener->*callback)(collision); });
        }
    }
}

}  // namespace

void CollisionReporter::NoteMeeting(b2Contact& contact) {
    for (b2Fixture* fixture : {contact.GetFixtureA(), contact.GetFixtureB()}) {
        if (ColliderOf(*fixture).ReportsCollisions) {
            AddPair(_meetings, Describe(contact, *fixture));
        }
    }
}

std::vector<Collision> CollisionReporter::FindTouching() const {
    std::vector<Collision> touching;
    for (const Collider* collider : _watched) {
        if (collider->_fixtures.empty()) {
            continue;
        }
        // The list belongs to the body and covers all its fixtures, hence the comparison with
        // `collider` below. Box2D also lists contacts whose bounding boxes merely overlap, which
        // IsTouching sorts out.
        for (b2ContactEdge* edge = collider->_fixtures.front()->GetBody()->GetContactList(); edge; edge = edge->next) {
            for (b2Fixture* fixture : {edge->contact->GetFixtureA(), edge->contact->GetFixtureB()}) {
                if (edge->contact->IsTouching() && &ColliderOf(*fixture) == collider) {
                    AddPair(touching, Describe(*edge->contact, *fixture));
                }
            }
        }
    }
    return touching;
}

void CollisionReporter::Deliver() {
    const std::vector<Collision> meetings = std::exchange(_meetings, {});
    const std::vector<Collision> before = std::exchange(_touching, FindTouching());
    for (const Collision& meeting : meetings) {
        // A pair that parts and meets again within one step is still in `before`, so it gets a
        // stay and no second enter.
        if (!HasPair(before, meeting)) {
            // A bounce can be over within its step; it still ends with an exit.
            AddPair(_touching, meeting);
            Send(meeting, &Component::OnCollisionEnter);
        }
    }
    for (const Collision& earlier : before) {
        if (!HasPair(_touching, earlier)) {
            Send(earlier, &Component::OnCollisionExit);
        }
    }
    for (const Collision& lasting : _touching) {
        if (HasPair(before, lasting)) {
            Send(lasting, &Component::OnCollisionStay);
        }
    }
}

}  // namespace Engine
