/*
 * Shorthands for setting, resetting and searching along an object's transform. Names with "Local"
 * work relative to the parent, the others in the world, except that scale is local in both
 * families. The resets are the setters called with position 0, rotation 0 and scale 1.
 */
#pragma once

#include <string>

#include <glm/mat4x4.hpp>

#include "engine/scene/component.h"

namespace Kest {

struct TransformExtensions {
    using SceneObject = Engine::SceneObject;
    using Vec2 = Engine::Vec2;

    // Copies place and rotation from `source`; `t` keeps its own scale.
    static void SetPositionRotation(SceneObject& t, const SceneObject& source);
    static void SetPositionRotationScale(SceneObject& t, Vec2 position, float degrees, Vec2 localScale);
    static void SetLocalPositionRotation(SceneObject& t, Vec2 position, float degrees);
    static void SetLocalPositionRotationScale(SceneObject& t, Vec2 position, float degrees, Vec2 scale);

    // Position and rotation end at zero in the world whatever the parents are, but the scale of 1
    // is local, so a scaled parent still shows.
    static void Reset(SceneObject& t) { SetPositionRotationScale(t, Vec2(0.0f), 0.0f, Vec2(1.0f)); }
    static void ResetPosition(SceneObject& t) { t.SetPosition(Vec2(0.0f)); }
    static void ResetRotation(SceneObject& t) { t.SetRotation(0.0f); }
    // Passes the present local scale back in, which leaves it unchanged.
    static void ResetPositionRotation(SceneObject& t) { SetPositionRotationScale(t, Vec2(0.0f), 0.0f, t.LocalScale()); }
    static void ResetLocal(SceneObject& t) { SetLocalPositionRotationScale(t, Vec2(0.0f), 0.0f, Vec2(1.0f)); }
    static void ResetLocalPosition(SceneObject& t) { t.SetLocalPosition(Vec2(0.0f)); }
    static void ResetLocalRotation(SceneObject& t) { t.SetLocalRotation(0.0f); }
    static void ResetLocalPositionRotation(SceneObject& t) { SetLocalPositionRotation(t, Vec2(0.0f), 0.0f); }
    static void ResetLocalScale(SceneObject& t) { t.SetLocalScale(Vec2(1.0f)); }
    /// Takes what of the matrix lies in the plane.
    static void FromMatrix(SceneObject& t, const glm::mat4& m);

    /// Hides them at once, as destruction waits for the end of the frame.
    static void DestroyChildren(const SceneObject* t);
    /// "/Root/Child", without the scene.
    static std::string FullPath(const SceneObject& t);
    /// The full path if `t` is not below `parent`.
    static std::string GetPathRelativeTo(const SceneObject& t, const SceneObject& parent);

    template <class T>
    static T* FindInParents(const SceneObject& t, bool includeSelf) {
        // Leaving the object out means starting one step higher. Without a parent there is nowhere
        // to start, and the result is null.
        const SceneObject* first = includeSelf ? &t : t.Parent();
        return first ? first->GetInParents<T>() : nullptr;
    }
};

struct ComponentExtensions {
    template <class T>
    static T& GetOrAddComponent(const Engine::Component& component) {
        // Components sit on their owner, so the lookup and any new component go there.
        return component.Owner().GetOrAdd<T>();
    }
};

}  // namespace Kest
