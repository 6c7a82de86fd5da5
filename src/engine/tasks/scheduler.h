#pragma once

#include "engine/tasks/task.h"

namespace Engine {

/// One started or synchronous task, with everything that it is awaiting.
struct TaskRun {
    Task Root;
    const Object* Host = nullptr;
    std::coroutine_handle<> Innermost;
    const Wait* Awaited = nullptr;
    int CollapsedWaits = 0;
    bool IsSynchronous = false;
    bool IsExecuting = false;
    bool IsStopped = false;

    /// Executes up to the next wait.
    void Resume();
    void Stop();
};

/// Runs the started tasks, in the order they were started. Game code starts them with `Component::StartTask`.
namespace Scheduler {

TaskHandle Start(const Object& host, Task task);
void StopTasksOf(const Object& host);
void ResumeAfterUpdate();
void ResumeAfterPhysicsStep();

}  // namespace Scheduler
}  // namespace Engine
