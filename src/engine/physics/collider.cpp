/*
 * Turns a collider into Box2D fixtures on the nearest enabled body at or above its object, or on
 * the world's ground body. Changes only mark it stale through `Invalidate`; `Rebuild` later
 * replaces all its fixtures, and methods that read them call `BuildStaleColliders` first. Every
 * fixture carries a pointer to its collider, so the fixtures must be gone before the collider is.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/overlap_search.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_builder.h"

namespace Engine {
namespace {

bool AreEqual(const Affine& a, const Affine& b) {
    return a.AxisX == b.AxisX && a.AxisY == b.AxisY && a.Origin == b.Origin;
}

b2Filter FilterFor(int layer) {
    b2Filter filter;
    // The layer travels in the group index, which has 16 bits, so it must fit in them.
    filter.groupIndex = static_cast<int16>(layer);
    return filter;
}

/// The solver lets a sleeping body lie when a shape appears in it, or stops holding it.
void WakeNeighbours(b2Fixture& fixture) {
    // A sensor holds nothing up, so its neighbours can sleep on.
    if (!fixture.IsSensor()) {
        ForEachFixtureNear(PhysicsWorld::Get().Native(), fixture.GetAABB(0), [](b2Fixture& neighbour) {
            neighbour.GetBody()->SetAwake(true);
            return true;
        });
    }
}

}  // namespace

FIELDS(Collider) {
    FIELD(ReportsCollisions);
    FIELD(_isTrigger);
    FIELD(_offset);
    FIELD(_density);
    FIELD(_material);
}

void Collider::OnEnable() {
    // Must come before `Invalidate`, which ignores a collider outside the world.
    _isInWorld = true;
    PhysicsWorld::Get().Colliders.push_back(this);
    if (ReportsCollisions) {
        PhysicsWorld::Get().Reporter.Watch(*this);
    }
    Invalidate();
}

void Collider::OnDisable() {
    if (std::exchange(_isInWorld, false)) {
        PhysicsWorld& world = PhysicsWorld::Get();
        std::erase(world.Colliders, this);
        std::erase(world.StaleColliders, this);
        world.Reporter.Forget(*this);
        // If the flag stayed set, `Invalidate` would not queue the collider when it is enabled
        // again.
        _isStale = false;
        RemoveFixtures();
    }
}

void Collider::OnDestroyRequested() {
    OnDisable();
}

void Collider::OnParentChanged() {
    // The nearest body may be another one now.
    Invalidate();
}

void Collider::OnLayerChanged() {
    for (b2Fixture* fixture : _fixtures) {
        fixture->SetFilterData(FilterFor(Owner().Layer()));
        WakeNeighbours(*fixture);
    }
}

void Collider::Invalidate() {
    // The flag keeps the collider in the list once, so several changes before a step cost one
    // rebuild.
    if (_isInWorld && !std::exchange(_isStale, true)) {
        PhysicsWorld::Get().StaleColliders.push_back(this);
    }
}

Affine Collider::ObjectToBody() const {
    if (!_body) {
        return Owner().LocalToWorld();
    }
    // From local values alone, so that the body's own motion leaves every bit of the result as it was.
    Affine toBody;
    // Climbs to the body's object and leaves that one out; the body must therefore be on the path,
    // as `Rebuild` finds it.
    for (const SceneObject* object = &Owner(); object != &_body->Owner(); object = object->Parent()) {
        toBody = Affine::From(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * toBody;
    }
    // A Box2D body has position and rotation but no scale, so the scale goes into the shape: a
    // child at x 1 under a body scaled by 2 lands at 2.
    const Vec2 scale = _body->Owner().WorldScale();
    return Affine{{scale.x, 0.0f}, {0.0f, scale.y}} * toBody;
}

void Collider::FollowObject() {
    const std::uint32_t version = Owner().TransformVersion();
    // The version is the cheap test. Motion of the body changes it but not `ObjectToBody`, so the
    // fixtures are kept; a new scale or a shift relative to the body rebuilds them. Without a
    // body, any move in the world does.
    if (!_isStale && std::exchange(_seenVersion, version) != version && !AreEqual(ObjectToBody(), _builtFor)) {
        Invalidate();
    }
}

void Collider::Rebuild() {
    _isStale = false;
    RemoveFixtures();
    // `RemoveFixtures` has cleared `_body`, so the search starts afresh. A body without a native
    // one is passed over.
    for (const SceneObject* object = &Owner(); object && !_body; object = object->Parent()) {
        Body* body = object->Get<Body>();
        _body = body && body->_native ? body : nullptr;
    }

    static const PhysicsMaterial kPlain;
    // The collider's own material comes first, then the body's, then the defaults.
    const PhysicsMaterial* bodyMaterial = _body && _body->Material() ? _body->Material() : &kPlain;
    const PhysicsMaterial& material = _material ? *_material : *bodyMaterial;
    b2FixtureDef definition;
    definition.isSensor = _isTrigger;
    // Box2D requires a density of at least 0.
    definition.density = _isTrigger ? 0.0f : std::max(_density, 0.0f);
    definition.friction = material.Friction;
    definition.restitution = material.Bounciness;
    definition.filter = FilterFor(Owner().Layer());
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    _builtFor = ObjectToBody();
    ShapeBuilder shape(_body ? *_body->_native : PhysicsWorld::Get().Ground(), definition,
                       _builtFor * Affine{.Origin = _offset}, _fixtures);
    BuildShape(shape);
    if (_body) {
        // Brings the body to its object before `WakeNeighbours` looks around the fixtures.
        _body->FollowObject();
        // The new fixtures changed the mass, and a fixed mass has to be applied over it.
        _body->RefreshMass();
    }
    for (b2Fixture* fixture : _fixtures) {
        WakeNeighbours(*fixture);
    }
}

void Collider::RemoveFixtures() {
    for (b2Fixture* fixture : std::exchange(_fixtures, {})) {
        fixture->GetBody()->DestroyFixture(fixture);
    }
    if (Body* body = std::exchange(_body, nullptr)) {
        // Only after the fixtures are destroyed does the mass come out without them.
        body->RefreshMass();
    }
}

Body* Collider::AttachedBody() {
    // Until it is built, a stale collider may have no body or an outdated one.
    PhysicsWorld::Get().BuildStaleColliders();
    return _body;
}

Rect Collider::Bounds() {
    PhysicsWorld::Get().BuildStaleColliders();
    if (_fixtures.empty()) {
        return {Owner().Position(), Owner().Position()};
    }
    // Starts inside out, so the first box replaces both corners.
    Rect bounds{Vec2{b2_maxFloat}, Vec2{-b2_maxFloat}};
    for (const b2Fixture* fixture : _fixtures) {
        b2AABB box{};
        // Computed from the shape, because the box stored for the broad phase has a margin around
        // it.
        fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        bounds = {glm::min(bounds.Min, FromNative(box.lowerBound)), glm::max(bounds.Max, FromNative(box.upperBound))};
    }
    return bounds;
}

bool Collider::IsTouching(Collider& other) {
    PhysicsWorld::Get().BuildStaleColliders();
    for (const b2Fixture* own : _fixtures) {
        for (const b2Fixture* theirs : other._fixtures) {
            // The stored boxes are larger than the shapes, so they can only rule a pair out; the
            // second test decides.
            if (b2TestOverlap(own->GetAABB(0), theirs->GetAABB(0)) &&
                b2TestOverlap(own->GetShape(), 0, theirs->GetShape(), 0, own->GetBody()->GetTransform(),
                              theirs->GetBody()->GetTransform())) {
                return true;
            }
        }
    }
    return false;
}

bool Collider::IsTouchingLayers(LayerMask layers) {
    // One hit answers the question, so the search may stop there.
    return !Overlap({.Layers = layers, .MaxResults = 1}).empty();
}

ColliderList Collider::Overlap(const QueryFilter& filter) {
    ColliderList found;
    OverlapSearch(filter, found).Within(*this);
    return found;
}

}  // namespace Engine
