#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/assets/reflect.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace Engine {

struct Collision;

/// The declared order of `Update`, `LateUpdate` and `FixedUpdate`. Within one rank, older components go first.
enum class EUpdateOrder : std::uint8_t { Platform, TouchRecogniser, Buttons, Default, DetailPopup, Last };

/// One behaviour of a scene object. Its constructor does nothing but set defaults: templates hold components too.
class Component : public Object, public Record {
    REFLECT(Component, Record);

    SceneObject& Owner() const { return *_owner; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// True from `Destroy`, of this component or of an object above it, on.
    bool IsDestroyed() const { return _isDestroyed; }

    /// Runs `task` to its first wait now, and on from there until it ends or this component's object is deactivated or
    /// destroyed. On an object that is not active, nothing runs.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Events that other parts of the engine deliver.

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnMessage(std::string_view /*name*/) {}

protected:
    /// Once, when its object first becomes active, enabled or not. Everything that is activated together is created,
    /// parents first, before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame that finds it enabled.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// `Destroy` was called; `OnDisable` and `OnDestroy` follow at the end of the frame.
    virtual void OnDestroyRequested() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    /// Its object, or one above it, has moved to another parent.
    virtual void OnParentChanged() {}
    /// A child of its object came, went, changed places, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    virtual EUpdateOrder UpdateOrder() const { return EUpdateOrder::Default; }

private:
    friend class SceneObject;
    friend class World;

    enum EPhase : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };
    enum class EListing : std::uint8_t { Unlisted, Listed, Unwanted };

    // Override these freely. They are private because the defaults take the component off the list for good.
    virtual void FixedUpdate() { _listings[kFixedUpdate] = EListing::Unwanted; }
    virtual void Update() { _listings[kUpdate] = EListing::Unwanted; }
    virtual void LateUpdate() { _listings[kLateUpdate] = EListing::Unwanted; }

    void CreateIfDue();
    void EnableOrDisableIfDue();
    void MarkDestroyed();
    void FinishDestruction();

    SceneObject* _owner = nullptr;
    std::optional<Pin> _ownerPin;
    std::uint64_t _birth = 0;
    std::array<EListing, kPhaseCount> _listings{};
    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isUpdated = false;
    bool _isDestroyed = false;
    bool _hasTasks = false;
};

}  // namespace Engine
