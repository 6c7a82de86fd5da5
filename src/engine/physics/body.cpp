/*
 * Keeps a scene object and a Box2D body in agreement while the component is enabled. Changes made
 * to the object from outside become teleports in `FollowObject`. A step runs from `BeginStep`,
 * which turns move targets into velocities, to `EndStep`, which reads the result back; `Show` then
 * places the object between the last two poses. Both step methods use `_native` unchecked, so they
 * need an enabled body. Settings are stored in fields as well as in the native body, so `OnEnable`
 * can apply them again.
 */
#include "engine/physics/body.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

/// Of a dynamic body whose colliders give it none.
constexpr float kFallbackMass = 1.0f;

b2BodyType ToNativeType(EBodyType type) {
    if (type == EBodyType::Static) {
        return b2_staticBody;
    }
    return type == EBodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

FIELDS(Body) {
    FIELD(_type);
    FIELD(_mass);
    FIELD(_gravityScale);
    FIELD(_linearDamping);
    FIELD(_angularDamping);
    FIELD(_fixedRotation);
    FIELD(_bullet);
    FIELD(_material);
}

void Body::OnEnable() {
    // All four poses start equal, so nothing is drawn sliding in from an older place and the first
    // `FollowObject` sees no move.
    _readBack = {Owner().Position(), Owner().Rotation()};
    _previous = _current = _shown = _readBack;
    _shownVersion = Owner().TransformVersion();

    b2BodyDef definition;
    definition.type = ToNativeType(_type);
    definition.position = ToNative(_current.Position);
    definition.angle = _current.Rotation * kDegreesToRadians;
    definition.gravityScale = _gravityScale;
    definition.linearDamping = _linearDamping;
    definition.angularDamping = _angularDamping;
    definition.fixedRotation = _fixedRotation;
    definition.bullet = _bullet;
    _native = PhysicsWorld::Get().Native().CreateBody(&definition);
    PhysicsWorld::Get().Add(*this);
    // No collider is attached yet, so a dynamic body gets its fixed or fallback mass here; each
    // collider's `Rebuild` calls this again.
    RefreshMass();
    RefreshColliders();
}

void Body::OnDisable() {
    // `OnDestroyRequested` comes through here too, so a second call must find null and do nothing.
    if (_native) {
        PhysicsWorld::Get().Native().DestroyBody(std::exchange(_native, nullptr));
        std::erase(PhysicsWorld::Get().Bodies, this);
        _targetPosition.reset();
        _targetRotation.reset();
        // `_native` is null by now, so a rebuild passes over this body and looks for one further
        // up.
        RefreshColliders();
    }
}

void Body::OnDestroyRequested() {
    OnDisable();
}

void Body::OnParentChanged() {
    if (_native) {
        std::erase(PhysicsWorld::Get().Bodies, this);
        PhysicsWorld::Get().Add(*this);
    }
}

void Body::RefreshColliders() const {
    // This only marks the colliders as stale.
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        collider->Invalidate();
    }
}

void Body::RefreshMass() {
    if (!_native || _type != EBodyType::Dynamic) {
        return;
    }
    // Computes mass and inertia from the fixtures again, which undoes an earlier `SetMassData`.
    // That is how a mass of 0 returns to the colliders' own.
    _native->ResetMassData();
    b2MassData data{};
    _native->GetMassData(&data);
    if (data.mass <= 0.0f || _mass > 0.0f) {
        const float mass = _mass > 0.0f ? _mass : kFallbackMass;
        // Inertia grows in proportion to mass: colliders of mass 2 and inertia 3 under a fixed
        // mass of 6 give 3 * 6 / 2 = 9. Without collider mass there is nothing to scale, and the
        // division would be by zero.
        data.I = data.mass > 0.0f ? data.I * mass / data.mass : 0.0f;
        data.mass = mass;
        _native->SetMassData(&data);
    }
}

void Body::SetType(EBodyType type) {
    _type = type;
    if (_native) {
        _native->SetType(ToNativeType(type));
        // Box2D computes the mass from the fixtures when the type changes, so a fixed mass has to
        // be put back.
        RefreshMass();
    }
}

float Body::Mass() {
    // A stale collider has not added its mass yet.
    PhysicsWorld::Get().BuildStaleColliders();
    return _native && _mass <= 0.0f ? _native->GetMass() : _mass;
}

void Body::SetMass(float mass) {
    _mass = mass;
    RefreshMass();
}

void Body::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_native) {
        _native->SetGravityScale(scale);
        // Gravity does not act on a sleeping body, so the new scale would have no effect until
        // something else woke it.
        WakeUp();
    }
}

void Body::SetLinearDamping(float damping) {
    _linearDamping = damping;
    if (_native) {
        _native->SetLinearDamping(damping);
    }
}

void Body::SetAngularDamping(float damping) {
    _angularDamping = damping;
    if (_native) {
        _native->SetAngularDamping(damping);
    }
}

void Body::SetMaterial(const PhysicsMaterial* material) {
    if (std::exchange(_material, material) != material) {
        RefreshColliders();
    }
}

Vec2 Body::Position() {
    // Takes in a move of the object first. The result is the pose after the last step, not the
    // interpolated one the object is drawn at.
    FollowObject();
    return _native ? _current.Position : Owner().Position();
}

float Body::Rotation() {
    FollowObject();
    return _native ? _current.Rotation : Owner().Rotation();
}

Vec2 Body::CenterOfMass() {
    // New fixtures shift the centre and a moved object shifts the body, so both are brought up to
    // date before reading.
    PhysicsWorld::Get().BuildStaleColliders();
    FollowObject();
    return _native ? FromNative(_native->GetWorldCenter()) : Owner().Position();
}

void Body::SetPosition(Vec2 position) {
    // `Rotation()` also takes in a pending change of the object, which `PlaceObject` would
    // otherwise overwrite unseen.
    Teleport({position, Rotation()});
    PlaceObject(_current);
}

void Body::SetRotation(float degrees) {
    Teleport({Position(), degrees});
    PlaceObject(_current);
}

void Body::Teleport(Pose pose) {
    // With both poses equal, `Show` does not sweep the object across the gap.
    _previous = _current = pose;
    if (_native) {
        _native->SetTransform(ToNative(pose.Position), pose.Rotation * kDegreesToRadians);
        WakeUp();
    }
}

void Body::MoveTo(Vec2 target) {
    if (_native) {
        _targetPosition = target;
    }
}

void Body::MoveBy(Vec2 offset) {
    // Builds on a target already given: at x 1, moves by 1 and then 2 aim at 4.
    MoveTo(_targetPosition.value_or(Position()) + offset);
}

void Body::RotateTo(float degrees) {
    if (_native) {
        _targetRotation = degrees;
    }
}

Vec2 Body::Velocity() const {
    return _native ? FromNative(_native->GetLinearVelocity()) : Vec2{0.0f};
}

void Body::SetVelocity(Vec2 velocity) {
    if (_native) {
        _native->SetLinearVelocity(ToNative(velocity));
    }
}

float Body::AngularVelocity() const {
    return _native ? _native->GetAngularVelocity() * kRadiansToDegrees : 0.0f;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (_native) {
        _native->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
    }
}

void Body::AddForce(Vec2 force, EForceMode mode) {
    // One infinite velocity would spread through the pile, and end in the solver's assertions.
    if (!_native || !ToNative(force).IsValid()) {
        return;
    }
    if (mode == EForceMode::Impulse) {
        // An impulse is divided by the mass at once, so the mass must be current.
        PhysicsWorld::Get().BuildStaleColliders();
        _native->ApplyLinearImpulseToCenter(ToNative(force), true);
    } else {
        _native->ApplyForceToCenter(ToNative(force), true);
    }
}

void Body::AddForceAt(Vec2 force, Vec2 point) {
    if (_native && ToNative(force).IsValid()) {
        _native->ApplyForce(ToNative(force), ToNative(point), true);
    }
}

bool Body::IsAwake() const {
    return _native && _native->IsAwake();
}

void Body::WakeUp() {
    if (_native) {
        _native->SetAwake(true);
    }
}

void Body::Sleep() {
    if (_native) {
        _native->SetAwake(false);
    }
}

void Body::FollowObject() {
    if (!_native || Owner().TransformVersion() == _shownVersion) {
        return;
    }
    const Pose seen{Owner().Position(), Owner().Rotation()};
    if (seen != _readBack) {
        // Only the part that was changed is taken from the object. If it is drawn at x 4.5 while
        // the body is at 5, turning the object keeps the body at 5 instead of pulling it back.
        Teleport({seen.Position != _readBack.Position ? seen.Position : _current.Position,
                  seen.Rotation != _readBack.Rotation ? seen.Rotation : _current.Rotation});
    }
    _shown = _readBack = seen;
    _shownVersion = Owner().TransformVersion();
}

void Body::BeginStep() {
    _previous = _current;
    if (_targetPosition) {
        // The speed that covers the remaining distance in exactly one step: 0.1 units in a step of
        // 0.02 seconds would need 5 units a second.
        _native->SetLinearVelocity(ToNative((*_targetPosition - _current.Position) / kPhysicsStep));
        // Gravity would add to that speed and carry the body past its target.
        _native->SetGravityScale(0.0f);
    }
    if (_targetRotation) {
        // Angles are not wrapped, so going from 350 to 10 turns back through 340 degrees.
        SetAngularVelocity((*_targetRotation - _current.Rotation) / kPhysicsStep);
    }
}

void Body::EndStep() {
    // Whether it is awake says nothing here: a body falls asleep at the end of a step in which it still moved.
    _current.Position = FromNative(_native->GetPosition());
    // If the angle is unchanged, the degrees are kept bit for bit, instead of gathering rounding
    // errors from the conversion.
    if (_native->GetAngle() != _current.Rotation * kDegreesToRadians) {
        _current.Rotation = _native->GetAngle() * kRadiansToDegrees;
    }
    // Puts a kinematic body exactly on its target, and moves a static one, which velocity cannot
    // do. A dynamic body stays where the solver left it.
    if ((_targetPosition || _targetRotation) && _type != EBodyType::Dynamic) {
        _current = {_targetPosition.value_or(_current.Position), _targetRotation.value_or(_current.Rotation)};
        _native->SetTransform(ToNative(_current.Position), _current.Rotation * kDegreesToRadians);
    }
    // Clearing the target makes the move last one step. The body then rests; the velocity it had
    // before is not restored.
    if (std::exchange(_targetPosition, std::nullopt)) {
        _native->SetLinearVelocity(b2Vec2_zero);
        _native->SetGravityScale(_gravityScale);
    }
    if (std::exchange(_targetRotation, std::nullopt)) {
        _native->SetAngularVelocity(0.0f);
    }
    Show(1.0f);
}

void Body::Show(float share) {
    // A share of 0.25 between x 2 and x 6 shows 3. A full share uses `_current` itself, free of
    // interpolation rounding.
    const Pose pose = share >= 1.0f ? _current
                                    : Pose{LerpUnclamped(_previous.Position, _current.Position, share),
                                           LerpUnclamped(_previous.Rotation, _current.Rotation, share)};
    // A dynamic body stays where it is when a body above it moves; any other is carried along.
    if (pose != _shown || (_type == EBodyType::Dynamic && Owner().TransformVersion() != _shownVersion)) {
        PlaceObject(pose);
    }
}

void Body::PlaceObject(Pose pose) {
    SceneObject& object = Owner();
    object.SetPosition(pose.Position);
    object.SetRotation(pose.Rotation);
    _shown = pose;
    // Read after both setters, since the object may return slightly different values than it was
    // given. The version comes last, so this write is not mistaken for an outside move.
    _readBack = {object.Position(), object.Rotation()};
    _shownVersion = object.TransformVersion();
}

}  // namespace Engine
