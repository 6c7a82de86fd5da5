/*
 * Moves a component through creation, enabling, disabling and destruction, calling its hooks only
 * when the state really changes. Flags are set before each hook runs, so a hook that calls back in
 * here sees the new state.
 */
#include "engine/scene/component.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"

namespace Engine {

FIELDS(Component) {
    FIELD(_enabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    EnableOrDisableIfDue();
}

TaskHandle Component::StartTask(Task task) {
    if (!Exists() || !_owner->IsActiveInHierarchy()) {
        return {};
    }
    // Set before starting, because the task runs at once and may itself call StopAllTasks.
    _hasTasks = true;
    return Scheduler::Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    if (std::exchange(_hasTasks, false)) {
        Scheduler::StopTasksOf(*this);
    }
}

void Component::CreateIfDue() {
    static std::uint64_t births = 0;
    if (!_isCreated && !_isDestroyed && _owner->IsActiveInHierarchy()) {
        _isCreated = true;
        _birth = ++births;
        Log::Guarded([this] { OnCreate(); });
    }
}

void Component::EnableOrDisableIfDue() {
    const bool shouldRun = _isCreated && _enabled && _owner->IsActiveInHierarchy();
    // A destroyed component can still be disabled, but not enabled again.
    if (shouldRun == _isRunning || (shouldRun && _isDestroyed)) {
        return;
    }
    _isRunning = shouldRun;
    _isUpdated = false;
    if (shouldRun) {
        World::Get().AdmitNextFrame(*this);
        Log::Guarded([this] { OnEnable(); });
    } else {
        Log::Guarded([this] { OnDisable(); });
    }
}

void Component::MarkDestroyed() {
    if (!std::exchange(_isDestroyed, true) && _isCreated) {
        Log::Guarded([this] { OnDestroyRequested(); });
    }
}

void Component::FinishDestruction() {
    // Cleared directly, since the component may still be enabled on an active object, which
    // EnableOrDisableIfDue would leave running.
    if (std::exchange(_isRunning, false)) {
        _isUpdated = false;
        Log::Guarded([this] { OnDisable(); });
    }
    if (std::exchange(_isCreated, false)) {
        Log::Guarded([this] { OnDestroy(); });
    }
    // Comes last, to catch tasks started before or during the hooks above.
    StopAllTasks();
}

}  // namespace Engine
