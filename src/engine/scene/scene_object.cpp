#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : Name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (const SceneObject* child : _children) {
        delete child;
    }
    for (const Component* component : _components) {
        delete component;
    }
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->SetParent(parent, false);
    return *object;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) {
        for (Component* component : std::vector(_components)) {
            if (component->_isCreated) {
                component->OnLayerChanged();
            }
        }
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) {
        RefreshActivation();
        if (_parent) {
            _parent->NotifyChildrenChanged();
        }
    }
}

void SceneObject::RefreshActivation() {
    std::vector<Component*> affected;
    PropagateActivation(_parent && _parent->_isActiveInHierarchy, affected);
    // Each step tests the state anew, since a callback may have switched objects again.
    for (Component* component : affected) {
        component->CreateIfDue();
    }
    for (Component* component : affected) {
        if (!component->Owner()._isActiveInHierarchy) {
            component->StopAllTasks();
        }
        component->EnableOrDisableIfDue();
    }
}

void SceneObject::PropagateActivation(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = parentIsActive && _isActiveSelf;
    if (std::exchange(_isActiveInHierarchy, active) == active) {
        return;
    }
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children) {
        child->PropagateActivation(active, affected);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
    parent = parent ? parent : &Scenes::ActiveRoot();
    if (parent == _parent || !Exists()) {
        return;
    }
    if (parent->IsBelow(*this) || !parent->Exists()) {
        throw std::logic_error("'" + Name + "' cannot be moved below itself or below a destroyed object");
    }
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    LeaveParent();
    _parent = parent;
    parent->_children.push_back(this);
    InvalidateTransform();
    if (keepWorldTransform) {
        const Vec2 parentScale = parent->WorldScale();
        if (parentScale.x != 0.0f && parentScale.y != 0.0f) {
            SetLocalScale(scale / parentScale);
        }
        SetPosition(position);
        SetRotation(rotation);
    }
    for (Component* component : GetAllInChildren<Component>(true)) {
        if (component->_isCreated) {
            component->OnParentChanged();
        }
    }
    RefreshActivation();
    parent->NotifyChildrenChanged();
}

void SceneObject::LeaveParent() {
    if (const SceneObject* parent = _parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::NotifyChildrenChanged() const {
    for (Component* component : std::vector(_components)) {
        if (component->_isCreated) {
            component->OnChildrenChanged();
        }
    }
}

int SceneObject::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (_parent && index != SiblingIndex()) {
        auto& siblings = _parent->_children;
        std::erase(siblings, this);
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
        _parent->NotifyChildrenChanged();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(_parent ? static_cast<int>(_parent->_children.size()) - 1 : 0);
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::Name);
    if (child == _children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    std::vector<SceneObject*> queue = _children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->Name == name) {
            return object;
        }
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return _parent && _parent != &WorldRoot() ? _parent->Path() + "/" + Name : Name;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(component.release());
    attached._owner = this;
    attached.CreateIfDue();
    attached.EnableOrDisableIfDue();
    return attached;
}

void SceneObject::SendMessage(std::string_view name) const {
    for (Component* component : std::vector(_components)) {
        component->OnMessage(name);
    }
}

void SceneObject::BroadcastMessage(std::string_view name) const {
    for (Component* component : GetAllInChildren<Component>()) {
        component->OnMessage(name);
    }
}

}  // namespace Engine
