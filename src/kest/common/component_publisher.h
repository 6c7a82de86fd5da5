#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/component.h"

namespace Kest {

class IComponentPublish {
public:
    virtual ~IComponentPublish() = default;

    /// Called when the component is withdrawn.
    virtual void ResetStatics() = 0;
};

/// Finds the one component of a type without a scene reference. The first one published keeps its place, also across
/// scene loads, until it is withdrawn. It is found only through the exact type it was published under.
class ComponentPublisher {
public:
    /// False when the place is taken; with `destroy` the newcomer, but not its object, is then destroyed.
    template <typename T>
    static bool Publish(IComponentPublish* component, bool destroy) {
        return Publish(typeid(T), component, destroy);
    }
    /// False, and no change, unless this very component is the published one.
    template <typename T>
    static bool Withdraw(IComponentPublish* component) {
        return Withdraw(typeid(T), component);
    }
    template <typename T>
    static T* GetComponent() {
        const auto entry = Components().find(typeid(T));
        return entry != Components().end() ? dynamic_cast<T*>(entry->second) : nullptr;
    }
    template <typename T>
    static bool TryGetComponent(T*& value) {
        value = GetComponent<T>();
        return value != nullptr;
    }

private:
    static std::map<std::type_index, IComponentPublish*>& Components();
    static bool Publish(std::type_index type, IComponentPublish* component, bool destroy);
    static bool Withdraw(std::type_index type, IComponentPublish* component);
};

/// The same operations for code that holds a component of the type.
class ComponentPublishHelper {
public:
    template <typename T>
    static bool Publish(T* component, bool destroy) {
        return ComponentPublisher::Publish<T>(component, destroy);
    }
    template <typename T>
    static bool Withdraw(T* component) {
        return ComponentPublisher::Withdraw<T>(component);
    }
    template <typename T>
    static T* Resolve(const T* /*component*/) {
        return ComponentPublisher::GetComponent<T>();
    }
};

/// A component of which only one exists: it publishes itself as `T` at creation, and a second one removes itself.
/// Its field list names `Engine::Component` as the base.
template <typename T>
class ComponentPublishBehaviour : public Engine::Component, public IComponentPublish {
public:
    static inline T* Instance = nullptr;

    void ResetStatics() override { Instance = nullptr; }

protected:
    // Only the published component gets the first three.
    virtual void OnPublish() {}
    virtual void OnStart() {}
    virtual void OnWithdraw() {}
    virtual void Destroyed() {}

private:
    void OnCreate() final {
        if (ComponentPublisher::Publish<T>(this, true)) {
            Instance = static_cast<T*>(this);
            OnPublish();
        }
    }
    void Start() final {
        if (Instance == this) {
            OnStart();
        }
    }
    void OnDestroy() final {
        if (ComponentPublisher::Withdraw<T>(this)) {
            Instance = nullptr;
            OnWithdraw();
        }
        Destroyed();
    }
};

/// The same without the `Destroyed` hook.
template <typename T>
class ComponentPublishSerializedBehaviour : public ComponentPublishBehaviour<T> {
    void Destroyed() final {}
};

}  // namespace Kest
