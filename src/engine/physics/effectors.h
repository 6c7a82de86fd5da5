#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

namespace Engine {

/// Acts in every step on the dynamic bodies that have a solid collider in its area, and keeps them awake.
/// It never acts on the body that carries it.
class Effector : public Component {
    REFLECT(Effector, Component);

    Ref<Collider> Area;  ///< Usually a trigger. When left empty, the first collider on its object.
    LayerMask ColliderMask = LayerMask::All();
    float Drag = 0.0f;  ///< The share of its velocity that a body loses in a second.
    float AngularDrag = 0.0f;

protected:
    /// Returns how much of the drag the body feels, from 0 to 1.
    virtual float Push(Body& body, Collider& collider) = 0;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void BeginStep();
};

enum class EEffectorForceMode : std::uint8_t { Constant, InverseLinear, InverseSquared };

/// Pushes away from the middle of its area; a negative force pulls.
class PointEffector final : public Effector {
    REFLECT(PointEffector, Effector);

    float ForceMagnitude = 0.0f;
    EEffectorForceMode ForceMode = EEffectorForceMode::Constant;
    float DistanceScale = 1.0f;  ///< Multiplies the distance before the force falls off with it.

private:
    float Push(Body& body, Collider& collider) override;
};

/// Pushes in one direction.
class AreaEffector final : public Effector {
    REFLECT(AreaEffector, Effector);

    float ForceMagnitude = 0.0f;
    float ForceAngle = 0.0f;  ///< Degrees counter-clockwise from the object's x axis, or from the world's.
    bool UseGlobalAngle = false;

private:
    float Push(Body& body, Collider& collider) override;
};

/// A liquid whose surface is the top of its area. What is less dense floats.
class BuoyancyEffector final : public Effector {
    REFLECT(BuoyancyEffector, Effector);

    float Density = 1.0f;

private:
    float Push(Body& body, Collider& collider) override;
};

}  // namespace Engine
