#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

class Component;

/// A node of a scene: a name, a place, and the components that give it behaviour. A parent owns its children.
///
/// Pointers from the queries are good until the end of the frame; keep a `Ref` for any longer.
class SceneObject final : public Object {
public:
    /// An object outside every scene, which never becomes active: the root of a template.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    /// A new, empty object below `parent`, or else at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    std::string Name;
    std::string Tag;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Life cycle.

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Creates, enables or disables the components of this object and its children inside the call.
    void SetActive(bool active);
    /// True from `Destroy` on.
    bool IsDestroyed() const { return _isDestroyed; }

    // Hierarchy. The top of a scene is an object too, named after the scene.

    SceneObject* Parent() const { return _parent; }
    /// Null moves it to the top of the active scene.
    void SetParent(SceneObject* parent, bool keepWorldTransform = true);
    /// Copy the list before any loop that adds or moves children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    /// Clamped, so any large index means last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for `ancestor` itself too.
    bool IsBelow(const SceneObject& ancestor) const;
    /// The child with that name; "A/B" goes down two levels.
    SceneObject* Find(std::string_view path) const;
    /// The nearest object of that name at any depth below this one.
    SceneObject* FindDescendant(std::string_view name) const;
    /// "Scene/Parent/Name", for messages.
    std::string Path() const;

    // Place. Rotations are in degrees, counter-clockwise.

    Vec2 LocalPosition() const { return _localPosition; }
    float LocalRotation() const { return _localRotation; }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    Vec2 Position() const { return LocalToWorld().Origin; }
    float Rotation() const;
    /// The product of the scales down to here; exact unless a turned object has an unevenly scaled parent.
    Vec2 WorldScale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    const Affine& LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }
    Vec2 Up() const { return Rotated({0.0f, 1.0f}, Rotation()); }
    Vec2 Right() const { return Rotated({1.0f, 0.0f}, Rotation()); }
    /// Changes whenever `LocalToWorld` may have.
    std::uint32_t TransformVersion() const;

    // Components. `T` may also be an interface that components implement.

    const std::vector<Component*>& Components() const { return _components; }
    /// On an active object the component is created and enabled inside the call.
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (auto* found = dynamic_cast<T*>(component)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            if (includeInactive || _children[i]->_isActiveSelf) {
                found = _children[i]->GetInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    /// Calls `OnMessage` on this object's components.
    void SendMessage(std::string_view name) const;
    /// The same, also on all active objects below it.
    void BroadcastMessage(std::string_view name) const;

private:
    friend class World;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        Collect(found);
        for (const SceneObject* child : _children) {
            if (includeInactive || child->_isActiveSelf) {
                child->CollectInChildren(found, includeInactive);
            }
        }
    }

    void RefreshActivation();
    void PropagateActivation(bool parentIsActive, std::vector<Component*>& affected);
    void LeaveParent();
    void NotifyChildrenChanged() const;
    void InvalidateTransform();

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;

    Vec2 _localPosition{0.0f};
    Vec2 _localScale{1.0f};
    float _localRotation = 0.0f;
    mutable Affine _localToWorld;
    mutable std::uint32_t _transformVersion = 0;
    mutable bool _isTransformStale = true;

    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDestroyed = false;
};

/// Destroys an object with all below it, or a single component, at the end of the frame. Null is ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);
inline void Destroy(SceneObject& object) {
    Destroy(&object);
}
/// After so many seconds of scaled time.
void DestroyAfter(SceneObject* object, float seconds);

/// Moves an object out of its scene, so that it survives scene loads.
void KeepAcrossScenes(SceneObject& object);

/// Copies an object, usually a template, below `parent` or else into the active scene. Listed fields are copied, and
/// references within the original lead to their counterparts in the copy. An active copy is created inside the call.
Ref<SceneObject> Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
/// The same, at a place in the world, which it has before it is created.
Ref<SceneObject> Instantiate(const SceneObject* original, Vec2 position, float degrees, SceneObject* parent = nullptr);

/// Copies the whole object that a component is on, and answers with the component's counterpart.
template <class T, class... Placement>
    requires(!std::is_same_v<std::remove_const_t<T>, SceneObject>)
Ref<T> Instantiate(const Ref<T>& original, const Placement&... placement) {
    return Instantiate(&original->Owner(), placement...)->template Get<T>();
}

/// The object above all loaded scenes.
SceneObject& WorldRoot();

/// Every component of a type in the loaded scenes. It walks them all, so not for every frame.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    return WorldRoot().GetAllInChildren<T>(includeInactive);
}
template <class T>
T* FindFirst(bool includeInactive = false) {
    return WorldRoot().GetInChildren<T>(includeInactive);
}

}  // namespace Engine
