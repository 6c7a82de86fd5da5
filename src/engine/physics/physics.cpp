/*
 * Offers queries and settings of the one PhysicsWorld as free functions. Overlaps go through
 * OverlapSearch. Both casts share NearestHit, which visits the fixtures near the path and leaves
 * the exact test to a lambda. Either way, stale colliders are rebuilt before the search.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include "engine/physics/body.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/overlap_search.h"
#include "engine/physics/physics_world.h"

namespace Engine::Physics {
namespace {

b2Transform At(Vec2 position) {
    return {ToNative(position), b2Rot(0.0f)};
}

/// The nearest of the hits that `cast` finds among the fixtures along the way.
template <class Cast>
std::optional<CastHit> NearestHit(Vec2 from, Vec2 to, float radius, const QueryFilter& filter, const Cast& cast) {
    PhysicsWorld::Get().BuildStaleColliders();
    std::optional<CastHit> nearest;
    // A box around the whole path, valid for any direction: from (4, 0) to (1, 2) with radius 0.5
    // it spans (0.5, -0.5) to (4.5, 2.5).
    const b2AABB way{ToNative(glm::min(from, to) - radius), ToNative(glm::max(from, to) + radius)};
    ForEachFixtureNear(PhysicsWorld::Get().Native(), way, [&](b2Fixture& fixture) {
        const std::optional<CastHit> hit = Accepts(filter, fixture) ? cast(fixture) : std::nullopt;
        // Fixtures don't arrive in order of distance, so all are visited. The first of equally
        // near hits wins.
        if (hit && (!nearest || hit->Distance < nearest->Distance)) {
            nearest = hit;
        }
        return true;
    });
    return nearest;
}

}  // namespace

Vec2 Gravity() {
    return FromNative(PhysicsWorld::Get().Native().GetGravity());
}

float LastSolverMilliseconds() {
    return PhysicsWorld::Get().Native().GetProfile().step;
}

void SetGravity(Vec2 gravity) {
    if (gravity != Gravity()) {
        PhysicsWorld::Get().Native().SetGravity(ToNative(gravity));
        // The solver doesn't move sleeping bodies, so they would ignore the new gravity until
        // something else woke them.
        for (Body* body : PhysicsWorld::Get().Bodies) {
            body->WakeUp();
        }
    }
}

ColliderList OverlapPoint(Vec2 point, const QueryFilter& filter) {
    return OverlapCircle(point, 0.0f, filter);
}

ColliderList OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
    b2CircleShape circle;
    circle.m_radius = std::max(0.0f, radius);
    ColliderList found;
    OverlapSearch(filter, found).Within(circle, At(center));
    return found;
}

std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    // `direction` should have length 1. With length 2 and a distance of 5 the ray is 10 long, yet
    // a hit halfway reports 2.5.
    const Vec2 end = origin + direction * distance;
    return NearestHit(origin, end, 0.0f, filter, [&](b2Fixture& fixture) -> std::optional<CastHit> {
        b2RayCastOutput output{};
        if (!fixture.RayCast(&output, {ToNative(origin), ToNative(end), 1.0f}, 0)) {
            return std::nullopt;
        }
        return CastHit{&ColliderOf(fixture), Lerp(origin, end, output.fraction), FromNative(output.normal),
                       output.fraction * distance};
    });
}

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  const QueryFilter& filter) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2ShapeCastInput input{};
    // Set copies the radius and keeps a pointer to the centre, so the radius must be set before
    // and `circle` must outlive the casts.
    input.proxyB.Set(&circle, 0);
    input.transformB = At(origin);
    input.translationB = ToNative(direction * distance);
    const Vec2 end = origin + direction * distance;
    return NearestHit(origin, end, radius, filter, [&](b2Fixture& fixture) -> std::optional<CastHit> {
        input.proxyA.Set(fixture.GetShape(), 0);
        input.transformA = fixture.GetBody()->GetTransform();
        b2ShapeCastOutput output{};
        // A fixture that the circle already overlaps at its origin is no hit.
        if (b2TestOverlap(fixture.GetShape(), 0, &circle, 0, input.transformA, input.transformB) ||
            !b2ShapeCast(&output, &input)) {
            return std::nullopt;
        }
        // The distance is how far the circle travels, not how far the point is: with radius 1 and
        // a wall 5 ahead it is about 4.
        return CastHit{&ColliderOf(fixture), FromNative(output.point), FromNative(output.normal),
                       output.lambda * distance};
    });
}

void Step() {
    PhysicsWorld::Get().Step();
}

void Interpolate(float share) {
    PhysicsWorld::Get().Interpolate(share);
}

void Reset() {
    PhysicsWorld::Reset();
}

}  // namespace Engine::Physics
