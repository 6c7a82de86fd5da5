#pragma once

#include <type_traits>

#include "engine/scene/scene_object.h"

/// Reuses copies of templates. A reused object is enabled again but not created again, and keeps its fields.
namespace Engine::ObjectPool {

/// Like `Instantiate`; a reused object gets back the template's local position, rotation and scale.
Ref<SceneObject> Spawn(const SceneObject* original, SceneObject* parent = nullptr);

template <class T>
    requires(!std::is_same_v<T, SceneObject>)
Ref<T> Spawn(const Ref<T>& original, SceneObject* parent = nullptr) {
    return Spawn(&original->Owner(), parent)->template Get<T>();
}

/// Puts an object away, now or after so many seconds of scaled time. One that no pool made is destroyed.
void Despawn(SceneObject* object, float delay = 0.0f);

}  // namespace Engine::ObjectPool
