#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class b2Body;

namespace Engine {

class Collider;
class PhysicsMaterial;

enum class EBodyType : std::uint8_t { Dynamic, Kinematic, Static };
/// A force acts through the next step; an impulse changes the velocity at once.
enum class EForceMode { Force, Impulse };

/// A rigid body, shaped by the colliders on its object and on the objects below it that have no nearer body.
///
/// The body moves its object, which lags by up to a step so as to be drawn smoothly: game rules read `Position`.
/// Moving the object, or one above it, teleports the body. While it is not enabled the body is out of the world, and
/// motion and forces given to it are ignored.
class Body final : public Component {
    REFLECT(Body, Component);

    EBodyType Type() const { return _type; }
    void SetType(EBodyType type);
    /// From the colliders' areas and densities, unless `SetMass` or the content fixed it.
    float Mass();
    /// 0 goes back to the colliders' mass.
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return _linearDamping; }
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);
    /// For the colliders that have no material of their own.
    const PhysicsMaterial* Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial* material);

    Vec2 Position();
    float Rotation();
    Vec2 CenterOfMass();
    /// Teleports, through whatever is in the way.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    /// Travels there during the next step, pushing what is in the way, and then rests. A kinematic body lands exactly
    /// on the target; a dynamic one can be held back.
    void MoveTo(Vec2 target);
    /// The same; moves given before one step add up.
    void MoveBy(Vec2 offset);
    /// The same for the rotation, through every degree in between.
    void RotateTo(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// At the centre of mass. Wakes the body.
    void AddForce(Vec2 force, EForceMode mode = EForceMode::Force);
    void AddForceAt(Vec2 force, Vec2 point);

    bool IsAwake() const;
    void WakeUp();
    /// Stops the body until something touches or moves it.
    void Sleep();

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 Position{0.0f};
        float Rotation = 0.0f;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyRequested() override;
    void OnParentChanged() override;

    void RefreshColliders() const;
    void RefreshMass();
    void Teleport(Pose pose);
    void FollowObject();
    void BeginStep();
    void EndStep();
    void Show(float share);
    void PlaceObject(Pose pose);

    EBodyType _type = EBodyType::Dynamic;
    float _mass = 0.0f;
    float _gravityScale = 1.0f;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.05f;
    bool _fixedRotation = false;
    bool _bullet = false;  ///< Never tunnels through other dynamic bodies either; costly.
    const PhysicsMaterial* _material = nullptr;

    b2Body* _native = nullptr;
    std::optional<Vec2> _targetPosition;
    std::optional<float> _targetRotation;
    Pose _previous;
    Pose _current;
    Pose _shown;     ///< What the object was last given...
    Pose _readBack;  ///< ...and what that became after rounding, to tell a teleport from it.
    std::uint32_t _shownVersion = 0;
    int _depth = 0;
};

}  // namespace Engine
