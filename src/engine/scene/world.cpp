#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

World::World() {
    _root._isActiveInHierarchy = true;
}

World& World::Get() {
    // Never destroyed: shutting down is `Clear`, while everything that components use still exists.
    static auto* world = new World();
    return *world;
}

SceneObject& World::Survivors() {
    if (!_survivors) {
        _survivors = &SceneObject::Create("Survivors", &_root);
    }
    return *_survivors;
}

void World::StartNewComponents() {
    while (!_arrivals.empty()) {
        for (const Ref<Component>& component : std::exchange(_arrivals, {})) {
            if (component && component->_isRunning && !component->_isDestroyed &&
                !std::exchange(component->_hasStarted, true)) {
                Log::Guarded([&component] { component->Start(); });
            }
            if (component && component->_isRunning) {
                Admit(*component);
            }
        }
    }
}

void World::Admit(Component& component) {
    const auto rank = [](const Component& ranked) { return std::pair(ranked.UpdateOrder(), ranked._birth); };
    component._isUpdated = true;
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (component._listings[phase] == Component::EListing::Unlisted) {
            component._listings[phase] = Component::EListing::Listed;
            // From the back, where the youngest of a rank belongs.
            auto& list = _phases[phase];
            const auto before = std::find_if(list.rbegin(), list.rend(), [&](const Ref<Component>& other) {
                return other && rank(*other) < rank(component);
            });
            list.insert(before.base(), &component);
        }
    }
}

void World::RunPhase(Component::EPhase phase, void (Component::*callback)()) {
    auto& list = _phases[phase];
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (component && component->_isUpdated) {
            Log::Guarded([&] { (component->*callback)(); });
        }
    }
    std::erase_if(list, [phase](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component && !component->_isUpdated && component->_listings[phase] == Component::EListing::Listed) {
            component->_listings[phase] = Component::EListing::Unlisted;
        }
        return !component || component->_listings[phase] != Component::EListing::Listed;
    });
}

void World::MarkForDestruction(SceneObject& object) {
    if (!object.IsBelow(_root) && object.Exists()) {
        Log::Error("'{}' belongs to a template and cannot be destroyed", object.Path());
        return;
    }
    _marked.emplace_back(&object);
    MarkTree(object);
}

void World::MarkForDestruction(Component& component) {
    _marked.emplace_back(&component);
    component.MarkDestroyed();
}

void World::MarkTree(SceneObject& object) {
    object._isDestroyed = true;
    for (Component* component : std::vector(object._components)) {
        component->MarkDestroyed();
    }
    for (SceneObject* child : std::vector(object._children)) {
        MarkTree(*child);
    }
}

void World::DestroyMarked() {
    for (const TimedDestruction& timed : std::exchange(_timedDestructions, {})) {
        if (timed.Target && Time::Now() >= timed.Time) {
            MarkForDestruction(*timed.Target);
        } else if (timed.Target) {
            _timedDestructions.push_back(timed);
        }
    }
    while (!_marked.empty()) {
        for (const Ref<Object>& marked : std::exchange(_marked, {})) {
            if (const Ref<SceneObject> object = marked.As<SceneObject>()) {
                DestroyNow(*object);
            } else if (const Ref<Component> component = marked.As<Component>()) {
                DestroyNow(*component);
            }
        }
    }
    // Components lie before their objects, and let go of them as they are freed.
    for (std::unique_ptr<Object>& buried : _graveyard) {
        if (!buried->IsPinned()) {
            buried.reset();
        }
    }
    std::erase(_graveyard, nullptr);
}

void World::DestroyNow(SceneObject& object) {
    MarkTree(object);
    object._isActiveSelf = false;
    object.RefreshActivation();
    // Every `OnDestroy` still finds the whole tree in place.
    for (Component* component : object.GetAllInChildren<Component>(true)) {
        component->FinishDestruction();
    }
    object.LeaveParent();
    Bury(object);
}

void World::DestroyNow(Component& component) {
    component.FinishDestruction();
    std::erase(component._owner->_components, &component);
    Bury(component);
}

void World::Bury(SceneObject& object) {
    for (SceneObject* child : std::exchange(object._children, {})) {
        child->_parent = nullptr;
        Bury(*child);
    }
    for (Component* component : std::exchange(object._components, {})) {
        Bury(*component);
    }
    object.Expire();
    _graveyard.emplace_back(&object);
}

void World::Bury(Component& component) {
    component._ownerPin.emplace(component._owner);
    component.Expire();
    _graveyard.emplace_back(&component);
}

void World::Clear() {
    while (!_root.Children().empty()) {
        // Scenes go before the survivors, which they lean on to the last.
        const auto& tops = _root.Children();
        MarkForDestruction(tops.back() == _survivors ? *tops.front() : *tops.back());
        DestroyMarked();
    }
}

SceneObject& WorldRoot() {
    return World::Get().Root();
}

void Destroy(SceneObject* object) {
    if (object) {
        World::Get().MarkForDestruction(*object);
    }
}

void Destroy(Component* component) {
    if (component) {
        World::Get().MarkForDestruction(*component);
    }
}

void DestroyAfter(SceneObject* object, float seconds) {
    if (object) {
        World::Get().MarkForDestructionAt(*object, Time::Now() + seconds);
    }
}

void KeepAcrossScenes(SceneObject& object) {
    object.SetParent(&World::Get().Survivors());
}

}  // namespace Engine
