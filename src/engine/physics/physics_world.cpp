/*
 * Advances the physics world and connects Box2D's callbacks to the engine. Before the solver runs,
 * colliders, bodies, joints and effectors each get a turn; afterwards bodies and joints get
 * another, and the reporter then delivers the meetings noted meanwhile. The one world is made on
 * first use and lives until it is reset. Its listener reads the collision matrix once, when the
 * world is made.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>

#include "engine/assets/content_library.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/effectors.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_settings.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// For each layer, the layers that it passes through.
std::array<LayerMask, Layers::kCount> ReadCollisionMatrix() {
    std::array<LayerMask, Layers::kCount> passes{};
    for (const PhysicsSettings* settings : Content().All<PhysicsSettings>()) {
        for (const PassThroughRule& rule : settings->PassThrough) {
            for (int layer = 0; layer < Layers::kCount; ++layer) {
                LayerMask& row = passes.at(static_cast<std::size_t>(layer));
                // Both directions are entered, which makes the matrix symmetric, so that a single
                // lookup answers for a pair. With layer 1 in `Layers` and 2 in `Through`, row 1
                // gains 2 and row 2 gains 1.
                row = row | (rule.Layers.Contains(layer) ? rule.Through : LayerMask{});
                row = row | (rule.Through.Contains(layer) ? rule.Layers : LayerMask{});
            }
        }
    }
    return passes;
}

}  // namespace

class PhysicsWorld::Listener final : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
public:
    explicit Listener(CollisionReporter& reporter) : _reporter(reporter) {}

    /// A fixture's group holds its layer. Triggers are tested by geometry, and need no contacts.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() &&
               !_passes.at(static_cast<std::size_t>(a->GetFilterData().groupIndex))
                    .Contains(b->GetFilterData().groupIndex);
    }

    // Box2D's world is locked here, when bodies and fixtures can be neither made nor destroyed, so
    // the meeting is only noted until the step is over.
    void BeginContact(b2Contact* contact) override { _reporter.NoteMeeting(*contact); }

    // Destroying a body takes its joints with it. Without this, the component would keep a
    // dangling pointer.
    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<Joint*>(joint->GetUserData().pointer)->_native = nullptr;  // NOLINT(*-no-int-to-ptr)
    }

    // Comes when a fixture dies along with its body. The first call clears the whole list, since
    // the body that carried the collider is going.
    void SayGoodbye(b2Fixture* fixture) override {
        Collider& collider = ColliderOf(*fixture);
        collider._fixtures.clear();
        collider._body = nullptr;
        collider.Invalidate();
    }

private:
    CollisionReporter& _reporter;
    std::array<LayerMask, Layers::kCount> _passes = ReadCollisionMatrix();
};

PhysicsWorld::PhysicsWorld()
    : _listener(std::make_unique<Listener>(Reporter)), _native(std::make_unique<b2World>(ToNative(kNormalGravity))) {
    // The world keeps bare pointers to the listener. `_listener` is declared before `_native`, so
    // it is destroyed after it.
    _native->SetContactFilter(_listener.get());
    _native->SetContactListener(_listener.get());
    _native->SetDestructionListener(_listener.get());
    // A default definition makes a static body, so the ground stays where it is.
    const b2BodyDef ground;
    _ground = _native->CreateBody(&ground);
}

// Defined here because the unique pointers need the complete `Listener` and `b2World` to delete
// them.
PhysicsWorld::~PhysicsWorld() = default;

std::unique_ptr<PhysicsWorld>& PhysicsWorld::Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!Instance()) {
        Instance().reset(new PhysicsWorld());
    }
    return *Instance();
}

void PhysicsWorld::Reset() {
    Instance().reset();
}

void PhysicsWorld::Add(Body& body) {
    body._depth = 0;
    for (const SceneObject* above = body.Owner().Parent(); above; above = above->Parent()) {
        ++body._depth;
    }
    // Goes in behind the bodies of equal depth: among depths 0, 1, 1, 2, a new 1 lands at index 3.
    // Ancestors count whether or not they have a body.
    Bodies.insert(std::ranges::upper_bound(Bodies, body._depth, {}, &Body::_depth), &body);
}

void PhysicsWorld::BuildStaleColliders() {
    for (Collider* collider : StaleColliders) {
        collider->Rebuild();
    }
    StaleColliders.clear();
}

void PhysicsWorld::Step() {
    BeginStep();
    _native->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
    EndStep();
    Reporter.Deliver();
}

void PhysicsWorld::BeginStep() {
    for (Collider* collider : Colliders) {
        collider->FollowObject();
    }
    // After the colliders have followed their objects, so that any which go stale by it are
    // rebuilt before this step is solved.
    BuildStaleColliders();
    for (Body* body : Bodies) {
        body->FollowObject();
    }
    for (Joint* joint : Joints) {
        joint->BeginStep();
    }
    for (Effector* effector : Effectors) {
        effector->BeginStep();
    }
    for (Body* body : Bodies) {
        body->BeginStep();
    }
}

void PhysicsWorld::EndStep() const {
    for (Body* body : Bodies) {
        body->EndStep();
    }
    // A joint that breaks leaves the list.
    for (Joint* joint : std::vector(Joints)) {
        joint->EndStep();
    }
}

void PhysicsWorld::Interpolate(float share) const {
    // All before any is placed: a parent's placing must not pass for a teleport of its children.
    for (Body* body : Bodies) {
        body->FollowObject();
    }
    for (Body* body : Bodies) {
        body->Show(share);
    }
}

}  // namespace Engine
