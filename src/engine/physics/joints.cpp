/*
 * Ties bodies together with the solver's joints. Enabling a Joint only lists it in PhysicsWorld;
 * BeginStep makes the native joint once both bodies have native ones, and leaves its kind to the
 * subclass's Connect. LetGo destroys it and clears _native, after which BeginStep can connect
 * anew. The hinge's setters write the field as well as the live joint, so a value set at any time
 * holds for the next connection too.
 */
#include "engine/physics/joints.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

template <class Definition>
Definition Between(const b2JointDef& common, Vec2 anchor) {
    Definition definition;
    // Initialize takes the present poses as the rest pose, so a hinge's angle is 0 here. Of
    // `common`, only the bodies and userData are carried over.
    definition.Initialize(common.bodyA, common.bodyB, ToNative(anchor));
    definition.userData = common.userData;
    return definition;
}

b2RevoluteJoint* AsHinge(b2Joint* joint) {
    return static_cast<b2RevoluteJoint*>(joint);
}

}  // namespace

FIELDS(Joint) {
    FIELD(_connectedBody);
    FIELD(_anchor);
}

void Joint::OnEnable() {
    PhysicsWorld::Get().Joints.push_back(this);
}

void Joint::OnDisable() {
    std::erase(PhysicsWorld::Get().Joints, this);
    LetGo();
}

void Joint::OnDestroyRequested() {
    // If OnDisable runs again later, it finds nothing to erase and a null _native.
    OnDisable();
}

void Joint::SetConnectedBody(Body* body) {
    // The native joint still ties the old body, so it has to go first. The new body is tied in a
    // later BeginStep.
    LetGo();
    _connectedBody = body;
}

void Joint::LetGo() {
    if (_native) {
        // The solver would let the two sink into each other until one of them had moved some way.
        for (b2Fixture* fixture = _native->GetBodyA()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
        PhysicsWorld::Get().Native().DestroyJoint(std::exchange(_native, nullptr));
    }
}

void Joint::BeginStep() {
    if (_native || !_connectedBody || !_connectedBody->_native) {
        return;
    }
    const Body* own = Owner().Get<Body>();
    // A body can't be joined to itself; Box2D requires two different ones.
    if (!own || !own->_native || own == _connectedBody.Get()) {
        return;
    }
    // The solver measures the second body against the first, counter-clockwise. This order makes that clockwise.
    b2JointDef common;
    common.bodyA = own->_native;
    common.bodyB = _connectedBody->_native;
    common.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // The native body knows no scale, so it is applied here: an anchor of (1, 0) at scale 2 lies 2
    // units from the body's origin.
    _native = Connect(common, FromNative(own->_native->GetWorldPoint(ToNative(_anchor * Owner().WorldScale()))));
}

FIELDS(HingeJoint) {
    FIELD(_minAngle);
    FIELD(_maxAngle);
    FIELD(_motorSpeed);
    FIELD(_maxMotorTorque);
}

b2Joint* HingeJoint::Connect(const b2JointDef& common, Vec2 anchor) const {
    auto definition = Between<b2RevoluteJointDef>(common, anchor);
    // Equal limits switch the limit off, so the default of 0 and 0 turns freely instead of
    // locking.
    definition.enableLimit = _minAngle < _maxAngle;
    definition.lowerAngle = _minAngle * kDegreesToRadians;
    definition.upperAngle = _maxAngle * kDegreesToRadians;
    definition.enableMotor = _maxMotorTorque > 0.0f;
    definition.motorSpeed = _motorSpeed * kDegreesToRadians;
    definition.maxMotorTorque = _maxMotorTorque;
    return PhysicsWorld::Get().Native().CreateJoint(&definition);
}

float HingeJoint::Angle() const {
    return Native() ? AsHinge(Native())->GetJointAngle() * kRadiansToDegrees : 0.0f;
}

void HingeJoint::SetMotorSpeed(float speed) {
    _motorSpeed = speed;
    if (Native()) {
        AsHinge(Native())->SetMotorSpeed(speed * kDegreesToRadians);
    }
}

void HingeJoint::SetMaxMotorTorque(float torque) {
    _maxMotorTorque = torque;
    if (Native()) {
        AsHinge(Native())->EnableMotor(torque > 0.0f);
        AsHinge(Native())->SetMaxMotorTorque(torque);
    }
}

FIELDS(FixedJoint) {
    FIELD(BreakForce);
}

FixedJoint& FixedJoint::Weld(Body& body, Body& other, float breakForce) {
    auto& joint = body.Owner().Add<FixedJoint>();
    joint.BreakForce = breakForce;
    // This only records the body. The weld takes hold in a later BeginStep, in the pose of that
    // moment.
    joint.SetConnectedBody(&other);
    return joint;
}

b2Joint* FixedJoint::Connect(const b2JointDef& common, Vec2 anchor) const {
    const auto definition = Between<b2WeldJointDef>(common, anchor);
    return PhysicsWorld::Get().Native().CreateJoint(&definition);
}

void FixedJoint::EndStep() {
    // The solver keeps impulses, and the inverse step turns them into a force: an impulse of 2
    // over 0.02 seconds is 100. Torque isn't considered.
    if (Native() && Native()->GetReactionForce(1.0f / kPhysicsStep).Length() > BreakForce) {
        Destroy(this);
    }
}

}  // namespace Engine
