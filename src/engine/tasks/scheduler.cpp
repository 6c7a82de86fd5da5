#include "engine/tasks/scheduler.h"

#include <vector>

#include "engine/core/log.h"

namespace Engine {
namespace {

TaskRun* executingRun = nullptr;

std::vector<std::shared_ptr<TaskRun>>& StartedRuns() {
    static auto* runs = new std::vector<std::shared_ptr<TaskRun>>();
    return *runs;
}

void Begin(TaskRun& run, Task task) {
    run.Root = std::move(task);
    run.Root.Coroutine().promise().Run = &run;
    run.Innermost = run.Root.Coroutine();
    run.Resume();
}

bool IsDue(TaskRun& run, bool inPhysicsStep) {
    try {
        return !run.IsStopped && !run.IsExecuting && run.Awaited->IsOver(inPhysicsStep) && !run.IsStopped;
    } catch (const std::exception& error) {
        Log::Exception(error);
        run.Stop();
        return false;
    }
}

void ResumeDue(bool inPhysicsStep) {
    auto& runs = StartedRuns();
    // Tasks started meanwhile are appended, and have just run to their first wait.
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskRun& run = *runs[i];
        if (IsDue(run, inPhysicsStep)) {
            run.Resume();
        }
    }
    std::erase_if(runs, [](const auto& run) { return run->IsStopped; });
}

}  // namespace

void TaskRun::Resume() {
    TaskRun* outer = std::exchange(executingRun, this);
    IsExecuting = true;
    Innermost.resume();
    IsExecuting = false;
    executingRun = outer;

    if (Root.Coroutine().done()) {
        IsStopped = true;
        Log::Guarded([this] { Root.await_resume(); });
    }
    if (IsStopped) {
        Stop();
    }
}

void TaskRun::Stop() {
    IsStopped = true;
    if (!IsExecuting) {
        Root = {};
    }
}

TaskHandle Scheduler::Start(const Object& host, Task task) {
    if (!task.Coroutine()) {
        return {};
    }
    const auto run = std::make_shared<TaskRun>();
    run->Host = &host;
    StartedRuns().push_back(run);
    Begin(*run, std::move(task));
    return TaskHandle(run);
}

void Scheduler::StopTasksOf(const Object& host) {
    auto& runs = StartedRuns();
    // By index: the destructors of a stopped task's locals may start others.
    for (std::size_t i = 0; i < runs.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (runs[i]->Host == &host) {
            runs[i]->Stop();
        }
    }
}

void Scheduler::ResumeAfterUpdate() {
    ResumeDue(false);
}

void Scheduler::ResumeAfterPhysicsStep() {
    ResumeDue(true);
}

void RunSynchronously(Task task) {
    if (task.Coroutine()) {
        TaskRun run;
        run.IsSynchronous = true;
        Begin(run, std::move(task));
    }
}

bool InSynchronousRun() {
    return executingRun && executingRun->IsSynchronous;
}

}  // namespace Engine
