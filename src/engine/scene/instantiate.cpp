/*
 * Makes a live copy of an object with its components and children, then places it under a parent.
 * The copier works in two passes: the first builds the tree and notes which copy stands for which
 * original, the second redirects references between them. Objects and components already marked as
 * destroyed are left out.
 */
#include <unordered_map>

#include "engine/assets/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

/// Copies a tree of objects, then turns the references within it toward the copies.
class TreeCopier final : public ContentVisitor {
public:
    std::unique_ptr<SceneObject> Copy(const SceneObject* original) {
        if (!original) {
            throw EmptyRefError();
        }
        auto root = std::make_unique<SceneObject>(original->Name);
        CopyInto(*root, *original);
        // Waits until the whole tree exists, since a component may refer to an object copied after
        // it, such as a later sibling.
        for (const Component* component : _components) {
            VisitRecord(*component, *this);
        }
        return root;
    }

    void OnRef(RefBase& ref) override {
        // A target outside the copied tree has no counterpart, so the copy goes on sharing it with
        // the original.
        if (const auto counterpart = _counterparts.find(ref.Target()); counterpart != _counterparts.end()) {
            ref.Rebind(counterpart->second);
        }
    }

    bool CopiesNodes() const override { return true; }

private:
    void CopyInto(SceneObject& copy, const SceneObject& original) {
        _counterparts.emplace(&original, &copy);
        copy.Tag = original.Tag;
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const Component* component : original.Components()) {
            if (!component->IsDestroyed()) {
                std::unique_ptr<Component> twin(static_cast<Component*>(CopyRecord(*component).release()));
                // Attach takes ownership; the pointer is kept for the second pass and as the
                // original's counterpart.
                _counterparts.emplace(component, _components.emplace_back(&copy.Attach(std::move(twin))));
            }
        }
        for (const SceneObject* child : original.Children()) {
            if (!child->IsDestroyed()) {
                CopyInto(SceneObject::Create(child->Name, &copy), *child);
            }
        }
    }

    std::unordered_map<const Object*, Object*> _counterparts;
    std::vector<Component*> _components;
};

}  // namespace

Ref<SceneObject> Instantiate(const SceneObject* original, SceneObject* parent) {
    SceneObject* copy = TreeCopier().Copy(original).release();
    copy->SetParent(parent, false);
    return copy;
}

Ref<SceneObject> Instantiate(const SceneObject* original, Vec2 position, float degrees, SceneObject* parent) {
    SceneObject* copy = TreeCopier().Copy(original).release();
    const bool active = copy->IsActiveSelf();
    // Kept inactive until it is placed, so that its components are not created or enabled at the
    // template's position. The template's own setting is restored at the end, so an inactive one
    // gives an inactive copy.
    copy->SetActive(false);
    copy->SetParent(parent, false);
    copy->SetPosition(position);
    copy->SetRotation(degrees);
    copy->SetActive(active);
    return copy;
}

}  // namespace Engine
