#pragma once

#include <limits>

#include "engine/physics/body.h"

class b2Joint;
struct b2JointDef;

namespace Engine {

/// Ties the body on its object to another, which it then no longer collides with. It takes hold in the first step
/// that finds it and both bodies enabled, in the pose they have then.
class Joint : public Component {
    REFLECT(Joint, Component);

    Body* ConnectedBody() const { return _connectedBody; }
    /// Null lets go.
    void SetConnectedBody(Body* body);

protected:
    /// Makes the joint between the bodies that `common` names, at a point of the world.
    virtual b2Joint* Connect(const b2JointDef& common, Vec2 anchor) const = 0;
    virtual void EndStep() {}

    /// Null until it has taken hold.
    b2Joint* Native() const { return _native; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyRequested() override;

    void BeginStep();
    void LetGo();

    Ref<Body> _connectedBody;
    Vec2 _anchor{0.0f};  ///< In the object's units.
    b2Joint* _native = nullptr;
};

/// Lets the body turn about the anchor. Angles are in degrees from the pose in which it took hold, clockwise positive.
class HingeJoint final : public Joint {
    REFLECT(HingeJoint, Joint);

    float Angle() const;
    /// The limits hold when they differ.
    float MinAngle() const { return _minAngle; }
    float MaxAngle() const { return _maxAngle; }

    /// Degrees a second, clockwise positive. At 0 the motor is a brake.
    void SetMotorSpeed(float speed);
    /// Sets that speed, or the brake once the limit that way is reached. For every physics step.
    void DriveToLimit(float speed) {
        const bool isFree = speed > 0.0f ? Angle() < _maxAngle : Angle() > _minAngle;
        SetMotorSpeed(isFree ? speed : 0.0f);
    }
    /// The motor is off at 0.
    void SetMaxMotorTorque(float torque);

private:
    b2Joint* Connect(const b2JointDef& common, Vec2 anchor) const override;

    float _minAngle = 0.0f;
    float _maxAngle = 0.0f;
    float _motorSpeed = 0.0f;
    float _maxMotorTorque = 0.0f;
};

/// Welds the two bodies together.
class FixedJoint final : public Joint {
    REFLECT(FixedJoint, Joint);

    /// Pulled harder than this, the joint destroys itself.
    float BreakForce = std::numeric_limits<float>::infinity();

    /// A new joint on the object of `body`, which holds `other` where it is.
    static FixedJoint& Weld(Body& body, Body& other, float breakForce);

private:
    b2Joint* Connect(const b2JointDef& common, Vec2 anchor) const override;
    void EndStep() override;
};

}  // namespace Engine
