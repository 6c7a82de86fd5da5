/*
 * Pushes, slows and floats the dynamic bodies that lie in an effector's area. BeginStep finds the
 * colliders there and calls the subclass's Push, which applies a force and returns the share of
 * drag to feel; BeginStep then damps the velocities by that share. For buoyancy, SubmergedPart
 * clips the shapes at a horizontal surface and adds up the area and centroid of what lies below.
 */
#include "engine/physics/effectors.h"

#include <array>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/overlap_search.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

/// Nearer than this, a force that falls off with distance grows no further.
constexpr float kMinFalloffDistance = 0.1f;

/// Adds up areas and where they lie.
struct AreaSum {
    float Area = 0.0f;
    Vec2 Moment{0.0f};

    void Add(float area, Vec2 centroid) {
        Area += area;
        // Weighting by area makes Moment / Area the common centroid: areas 1 at x = 0 and 3 at x =
        // 4 give 12 / 4 = 3.
        Moment += area * centroid;
    }
};

void AddSubmergedPart(AreaSum& sum, const b2CircleShape& circle, const b2Transform& place, float surface) {
    const Vec2 center = FromNative(b2Mul(place, circle.m_p));
    const float radius = circle.m_radius;
    // The clamp lets one formula serve every depth: a height of -radius gives area 0, 0 gives half
    // the disc and +radius the whole disc.
    const float height = Clamp(surface - center.y, -radius, radius);
    const float halfChord = std::sqrt(radius * radius - height * height);
    const float area = radius * radius * (std::asin(height / radius) + kPi / 2.0f) + height * halfChord;
    if (area > b2_epsilon) {
        sum.Add(area, center - Vec2{0.0f, 2.0f * halfChord * halfChord * halfChord / (3.0f * area)});
    }
}

void AddSubmergedPart(AreaSum& sum, const b2PolygonShape& polygon, const b2Transform& place, float surface) {
    // A straight cut adds one corner; the spare room is for a cut that rounding makes along an edge.
    std::array<Vec2, 2 * kMaxPieceCorners> corners{};
    std::size_t count = 0;
    Vec2 from = FromNative(b2Mul(place, polygon.m_vertices[polygon.m_count - 1]));
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 to = FromNative(b2Mul(place, polygon.m_vertices[i]));
        // A corner exactly on the surface counts as above it. The two heights differ whenever this
        // holds, so the interpolation never divides by zero.
        if ((from.y < surface) != (to.y < surface)) {
            corners.at(count++) = Lerp(from, to, InverseLerp(from.y, to.y, surface));
        }
        if (to.y < surface) {
            corners.at(count++) = to;
        }
        from = to;
    }
    // A fan of triangles around corner 0; fewer than three corners add nothing.
    for (std::size_t i = 2; i < count; ++i) {
        const float area = b2Cross(ToNative(corners[i - 1] - corners[0]), ToNative(corners[i] - corners[0])) / 2.0f;
        sum.Add(area, (corners[0] + corners[i - 1] + corners[i]) / 3.0f);
    }
}

AreaSum SubmergedPart(const std::vector<b2Fixture*>& fixtures, float surface) {
    AreaSum sum;
    for (const b2Fixture* fixture : fixtures) {
        const b2Transform& place = fixture->GetBody()->GetTransform();
        // The casts are unchecked, so a fixture that isn't a circle must hold a polygon.
        if (fixture->GetType() == b2Shape::e_circle) {
            AddSubmergedPart(sum, *static_cast<const b2CircleShape*>(fixture->GetShape()), place, surface);
        } else {
            AddSubmergedPart(sum, *static_cast<const b2PolygonShape*>(fixture->GetShape()), place, surface);
        }
    }
    return sum;
}

}  // namespace

FIELDS(Effector) {
    FIELD(Area);
    FIELD(ColliderMask);
    FIELD(Drag);
    FIELD(AngularDrag);
}

void Effector::OnEnable() {
    PhysicsWorld::Get().Effectors.push_back(this);
}

void Effector::OnDisable() {
    std::erase(PhysicsWorld::Get().Effectors, this);
}

void Effector::BeginStep() {
    // Looked up again in each step while Area is empty, so a collider added later is still picked
    // up.
    if (!Area) {
        Area = Owner().Get<Collider>();
    }
    if (!Area || IsDestroyed()) {
        return;
    }
    const Body* carrier = Area->AttachedBody();
    OverlapSearch({.Layers = ColliderMask}, [this, carrier](Collider& collider) {
        Body* body = collider.AttachedBody();
        if (body && body != carrier && body->Type() == EBodyType::Dynamic) {
            // This runs once for each collider found, so a body with two of them in the area is
            // pushed and damped twice.
            const float seconds = Push(*body, collider) * kPhysicsStep;
            // Dividing slows a body without ever reversing it, however large Drag is. A Drag of 1
            // over 0.02 seconds divides the velocity by 1.02.
            body->SetVelocity(body->Velocity() / (1.0f + Drag * seconds));
            body->SetAngularVelocity(body->AngularVelocity() / (1.0f + AngularDrag * seconds));
            body->WakeUp();
        }
        return true;
    }).Within(*Area);
}

FIELDS(PointEffector) {
    FIELD(ForceMagnitude);
    FIELD(ForceMode);
    FIELD(DistanceScale);
}

float PointEffector::Push(Body& body, Collider& /*collider*/) {
    const Vec2 away = body.CenterOfMass() - Area->Bounds().Center();
    // The lower bound caps the force at 10 times ForceMagnitude for InverseLinear and 100 times
    // for InverseSquared. With a DistanceScale of 2, a body 3 away counts as 6 away and gets a
    // 36th under InverseSquared.
    const float distance = std::max(glm::length(away) * DistanceScale, kMinFalloffDistance);
    float force = ForceMagnitude;
    if (ForceMode != EEffectorForceMode::Constant) {
        force /= ForceMode == EEffectorForceMode::InverseLinear ? distance : distance * distance;
    }
    body.AddForce(Normalized(away) * force);
    return 1.0f;
}

FIELDS(AreaEffector) {
    FIELD(ForceMagnitude);
    FIELD(ForceAngle);
    FIELD(UseGlobalAngle);
}

float AreaEffector::Push(Body& body, Collider& /*collider*/) {
    body.AddForce(Rotated({ForceMagnitude, 0.0f}, ForceAngle + (UseGlobalAngle ? 0.0f : Owner().Rotation())));
    return 1.0f;
}

FIELDS(BuoyancyEffector) {
    FIELD(Density);
}

float BuoyancyEffector::Push(Body& body, Collider& collider) {
    // The surface is the top of the area's bounds, so it stays level even when the area is tilted.
    const AreaSum submerged = SubmergedPart(collider._fixtures, Area->Bounds().Max.y);
    // Leaving here also avoids dividing by an area of zero below.
    if (submerged.Area <= b2_epsilon) {
        return 0.0f;
    }
    // The liquid's own weight lifts, whatever gravity the body itself answers to.
    body.AddForceAt(-Physics::Gravity() * (Density * submerged.Area), submerged.Moment / submerged.Area);
    // A surface at b2_maxFloat puts the whole collider under, which gives its full area. A body
    // half under feels half the drag.
    return submerged.Area / SubmergedPart(collider._fixtures, b2_maxFloat).Area;
}

}  // namespace Engine
