#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/convex_split.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

class b2Fixture;

namespace Engine {

class Body;
class PhysicsMaterial;
class ShapeBuilder;

/// What `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit` are told, once for each pair of colliders.
struct Collision {
    Ref<Collider> Own;
    Ref<Collider> Other;          ///< Empty only on exit, when the other one is gone.
    Vec2 Point{0.0f};             ///< The first point of contact.
    Vec2 Normal{0.0f};            ///< From the other collider toward the own one.
    Vec2 RelativeVelocity{0.0f};  ///< Of the other one, as they met; only on enter.
};

/// A shape in the simulated world, on its object's layer. It belongs to the nearest body on or above its object, and is
/// fixed in the world without one. It follows its object's place and scale.
class Collider : public Component {
    REFLECT(Collider, Component);

    /// Sends the collision callbacks to the components of its object, and of its body's object. Read when enabled.
    bool ReportsCollisions = false;

    /// A trigger marks an area for queries and effectors: it has no mass and nothing collides with it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Change(_offset, offset); }
    void SetDensity(float density) { Change(_density, density); }
    void SetMaterial(const PhysicsMaterial* material) { Change(_material, material); }

    /// Null for a collider that is fixed in the world or not enabled.
    Body* AttachedBody();
    /// In the world; a point at the object while the collider is not enabled.
    Rect Bounds();

    // Touching is a matter of geometry alone: layers, triggers and body types make no difference.
    // A collider that is not enabled touches nothing.

    bool IsTouching(Collider& other);
    /// Whether it touches any solid collider on those layers.
    bool IsTouchingLayers(LayerMask layers);
    ColliderList Overlap(const QueryFilter& filter = {});

protected:
    /// Describes the shape about the offset, in the object's units.
    virtual void BuildShape(ShapeBuilder& shape) const = 0;

    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }
    /// Has the shape built again before the next step or query.
    void Invalidate();

private:
    friend class Body;
    friend class BuoyancyEffector;
    friend class CollisionReporter;
    friend class OverlapSearch;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyRequested() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    Affine ObjectToBody() const;
    void FollowObject();
    void Rebuild();
    void RemoveFixtures();

    bool _isTrigger = false;
    Vec2 _offset{0.0f};
    float _density = 1.0f;
    const PhysicsMaterial* _material = nullptr;

    Ref<Body> _body;
    std::vector<b2Fixture*> _fixtures;
    Affine _builtFor;
    std::uint32_t _seenVersion = 0;
    std::uint64_t _foundBySearch = 0;
    bool _isInWorld = false;
    bool _isStale = false;
};

}  // namespace Engine
