#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Kest {

struct SearchUtils {
    /// On the object or the nearest one above it.
    template <class T>
    static T* GetComponentInParent(const Engine::SceneObject& object, bool includeInactive) {
        for (const Engine::SceneObject* above = &object; above; above = above->Parent()) {
            T* found = includeInactive || above->IsActiveInHierarchy() ? above->Get<T>() : nullptr;
            if (found) {
                return found;
            }
        }
        return nullptr;
    }

    /// Depth first. A child with a `Barrier` is passed over, with all below it.
    template <class T, class Barrier>
    static std::vector<T*> GetComponentsInChildrenWithBarrier(const Engine::SceneObject& object) {
        std::vector<T*> found = object.GetAll<T>();
        for (const Engine::SceneObject* child : object.Children()) {
            if (!child->Get<Barrier>()) {
                const std::vector<T*> below = GetComponentsInChildrenWithBarrier<T, Barrier>(*child);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }
};

}  // namespace Kest
