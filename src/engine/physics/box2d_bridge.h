#pragma once

// Only for the source files of this folder: nothing else sees Box2D.

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace Engine {

class Collider;

inline b2Vec2 ToNative(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromNative(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// Calls `visit` for the fixtures near `bounds`, for as long as it returns true.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& bounds, const Visit& visit) {
    struct Query final : b2QueryCallback {
        const Visit* Call = nullptr;

        bool ReportFixture(b2Fixture* fixture) override { return (*Call)(*fixture); }
    } query;
    query.Call = &visit;
    world.QueryAABB(&query, bounds);
}

}  // namespace Engine
