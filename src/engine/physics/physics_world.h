#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision_reporter.h"

class b2Body;
class b2World;

namespace Engine {

class Body;
class Collider;
class Effector;
class Joint;

/// The solver, and the enabled components that take part in it. Game code uses `Physics` instead.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static void Reset();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& Native() const { return *_native; }
    /// Carries the colliders that have no body.
    b2Body& Ground() const { return *_ground; }

    /// Parents before their children, the order in which objects must be placed.
    std::vector<Body*> Bodies;
    std::vector<Collider*> Colliders;
    std::vector<Collider*> StaleColliders;
    std::vector<Joint*> Joints;
    std::vector<Effector*> Effectors;
    CollisionReporter Reporter;

    void Add(Body& body);
    /// Builds the shapes that changed. Costs nothing when none did.
    void BuildStaleColliders();
    void Step();
    void Interpolate(float share) const;

private:
    class Listener;

    PhysicsWorld();
    static std::unique_ptr<PhysicsWorld>& Instance();
    void BeginStep();
    void EndStep() const;

    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _native;
    b2Body* _ground = nullptr;
};

}  // namespace Engine
