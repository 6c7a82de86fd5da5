/*
 * Decides when a waiting task goes on, and what a started task's handle does. Each wait carries
 * its kind and a length or condition; `Suspend` stamps it with the current frame and turns the
 * length into a deadline, and `IsOver` is later tested against both. In a synchronous run
 * `Suspend` refuses to suspend instead, so the task runs straight on.
 */
#include "engine/tasks/task.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"

namespace Engine {
namespace {

/// More waits than any synchronous run with an end has; half an hour of frames.
constexpr int kMostCollapsedWaits = 100'000;

}  // namespace

bool Wait::Suspend(TaskRun& run, std::coroutine_handle<> task) {
    if (run.IsSynchronous) {
        // Returning false makes the coroutine go on at once. The 100,001st wait stops the run and
        // falls through to a real suspension, so that the task's code goes no further.
        if (++run.CollapsedWaits <= kMostCollapsedWaits) {
            return false;
        }
        Log::Error("A synchronous task keeps waiting for something that needs real frames; it is abandoned");
        run.Stop();
    }
    _frame = Time::FrameCount();
    // Until here `_deadline` holds a length; 2 seconds awaited at time 10 become 12.
    _deadline += _kind == EKind::RealSeconds ? Time::RealNow() : Time::Now();
    // The task that waits may be nested in others, so the run must be resumed here and not at its
    // root.
    run.Innermost = task;
    run.Awaited = this;
    return true;
}

bool Wait::IsOver(bool inPhysicsStep) const {
    if (inPhysicsStep) {
        return _kind == EKind::PhysicsStep;
    }
    const bool inLaterFrame = Time::FrameCount() > _frame;
    switch (_kind) {
        case EKind::Frame:
            return inLaterFrame;
        case EKind::Seconds:
            return inLaterFrame && Time::Now() >= _deadline;
        case EKind::RealSeconds:
            return inLaterFrame && Time::RealNow() >= _deadline;
        case EKind::Condition:
            return _condition();
        case EKind::PhysicsStep:
            break;
    }
    return false;
}

Wait NextFrame() {
    return Wait(Wait::EKind::Frame);
}

Wait Seconds(double seconds) {
    return Wait(Wait::EKind::Seconds, seconds);
}

Wait RealSeconds(double seconds) {
    return Wait(Wait::EKind::RealSeconds, seconds);
}

Wait NextPhysicsStep() {
    return Wait(Wait::EKind::PhysicsStep);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::EKind::Condition, 0.0, std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

// A run that no longer exists counts as ended, and so does an empty handle.
bool TaskHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->IsStopped;
}

void TaskHandle::Stop() const {
    if (const auto run = _run.lock()) {
        run->Stop();
    }
}

Wait TaskHandle::operator co_await() const {
    if (InSynchronousRun() && IsRunning()) {
        // Collapsing this wait would go on as if the other task had ended, which it has not.
        throw std::logic_error("A frame task that waits for a started frame task cannot be run synchronously");
    }
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Engine
