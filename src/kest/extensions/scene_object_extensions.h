#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/type_info.h"
#include "engine/scene/layers.h"
#include "kest/spatial/solids.h"

namespace Kest {

/// A scene is given by its top object, as `Engine::Scenes::Find` answers.
struct SceneObjectExtensions {
    using SceneObject = Engine::SceneObject;

    static std::string GetFullName(const SceneObject& object);
    static SceneObject& MakeObjectInScene(std::string name, SceneObject& scene) {
        return SceneObject::Create(std::move(name), &scene);
    }
    /// One shared list, refilled by every call.
    static const std::vector<SceneObject*>& GetRootObjectsEvenIfNotLoaded(const SceneObject* scene);

    template <class T>
    static T* GetSceneSingleton(SceneObject& scene, bool create) {
        for (const SceneObject* root : scene.Children()) {
            if (T* found = root->Get<T>()) {
                return found;
            }
        }
        return create ? &MakeObjectInScene("! " + std::string(T::StaticType().Name), scene).template Add<T>() : nullptr;
    }

    template <class T>
    static T& GetOrAddComponent(SceneObject& object) {
        return object.GetOrAdd<T>();
    }
    template <class T>
    static T& GetRequiredComponent(SceneObject& object) {
        return object.GetOrAdd<T>();
    }

    /// Takes "/Root/Child", or the bare name of a root.
    static SceneObject* FindBySceneAndPath(const SceneObject& scene, std::string_view path);
    static SceneObject* FindByAbsolutePath(std::string_view path);

    /// In the world: round its own picture, or else round its place and everything active below it.
    static Bounds GetBounds(const SceneObject& object);
    /// The same for meshes.
    static Bounds GetBoundsFromMesh(const SceneObject& object);
    static void DisableSelfCollisions(const SceneObject& object, Engine::LayerMask layers = Engine::LayerMask::All());
};

}  // namespace Kest
