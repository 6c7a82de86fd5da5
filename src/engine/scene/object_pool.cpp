/*
 * Keeps used objects for another turn instead of destroying them. Spares sit under an inactive
 * shelf, so moving an object there switches it off, and moving it under an active parent switches
 * it on.
 */
#include "engine/scene/object_pool.h"

#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace Engine {

/// Marks a pooled object with the template it was made from.
class PoolMember final : public Component {
    REFLECT(PoolMember, Component);

    Ref<const SceneObject> Original;

    Task DespawnAfter(float seconds) {
        co_await Seconds(seconds);
        ObjectPool::Despawn(&Owner());
    }
};

FIELDS(PoolMember) {}

namespace ObjectPool {
namespace {

/// An inactive object that survives scene loads; the spare objects are its children.
SceneObject& Shelf() {
    static Ref<SceneObject> shelf;
    if (!shelf) {
        shelf = &SceneObject::Create("Pool", &World::Get().Survivors());
        shelf->SetActive(false);
    }
    return *shelf;
}

SceneObject* FindSpare(const SceneObject* original) {
    for (SceneObject* spare : Shelf().Children()) {
        // The component is not checked for null, so only objects that have a PoolMember may lie on
        // the shelf.
        if (!spare->IsDestroyed() && spare->Get<PoolMember>()->Original == original) {
            return spare;
        }
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> Spawn(const SceneObject* original, SceneObject* parent) {
    SceneObject* object = FindSpare(original);
    if (!object) {
        // Made on the inactive shelf, a new object wakes only when it moves to its parent below,
        // just like a spare.
        object = Instantiate(original, &Shelf());
        object->Add<PoolMember>().Original = original;
    }
    object->SetLocalPosition(original->LocalPosition());
    object->SetLocalRotation(original->LocalRotation());
    object->SetLocalScale(original->LocalScale());
    object->SetActive(true);
    object->SetParent(parent, false);
    return object;
}

void Despawn(SceneObject* object, float delay) {
    PoolMember* member = object ? object->Get<PoolMember>() : nullptr;
    if (!member) {
        DestroyAfter(object, delay);
    } else if (delay > 0.0f && object->IsActiveInHierarchy()) {
        member->StartTask(member->DespawnAfter(delay));
    } else {
        object->SetParent(&Shelf(), false);
    }
}

}  // namespace ObjectPool
}  // namespace Engine
