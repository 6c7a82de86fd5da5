#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace Engine {

struct TaskRun;

/// Something a task can `co_await`. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class EKind : std::uint8_t { Frame, Seconds, RealSeconds, PhysicsStep, Condition };

    explicit Wait(EKind kind, double seconds = 0.0, std::function<bool()> condition = {})
        : _kind(kind), _deadline(seconds), _condition(std::move(condition)) {}

    /// Asked by the scheduler, once a frame and once a physics step.
    bool IsOver(bool inPhysicsStep) const;

    // NOLINTBEGIN(readability-identifier-naming): the language's coroutine interface
    bool await_ready() const { return _kind == EKind::Condition && _condition(); }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> task) {
        return Suspend(*task.promise().Run, task);
    }
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)

private:
    bool Suspend(TaskRun& run, std::coroutine_handle<> task);

    EKind _kind;
    double _deadline;
    std::int64_t _frame = 0;
    std::function<bool()> _condition;
};

Wait NextFrame();
/// Scaled time: frozen by a pause, shortened by the game speed. Takes at least one frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Resumes after the next step's simulation and contact callbacks.
Wait NextPhysicsStep();
/// Tested at once, then once a frame; costs no frame if it already holds.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

namespace Detail {

/// Keeps `this` of a member task valid for as long as the task exists, even if its object is destroyed meanwhile.
class PromiseBase {
public:
    PromiseBase() : _pin(nullptr) {}
    template <class Self, class... Arguments>
    explicit PromiseBase(Self& self, Arguments&...) : _pin(AsObject(self)) {
        if constexpr (requires { self.weak_from_this(); }) {
            _sharedSelf = self.weak_from_this().lock();
        }
    }

    TaskRun* Run = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;

    // NOLINTBEGIN(readability-identifier-naming)
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) const noexcept {
            return task.promise().Caller;
        }
    };
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }
    // NOLINTEND(readability-identifier-naming)

private:
    template <class Self>
    static const Object* AsObject([[maybe_unused]] Self& self) {
        if constexpr (std::is_convertible_v<Self*, const Object*>) {
            return &self;
        } else {
            return nullptr;
        }
    }

    Pin _pin;
    std::shared_ptr<const void> _sharedSelf;
};

// NOLINTBEGIN(readability-identifier-naming)
template <class Result>
struct ResultSlot {
    std::optional<Result> Value;

    void return_value(Result value) { Value = std::move(value); }
    Result Take() { return std::move(Value).value(); }
};

template <>
struct ResultSlot<void> {
    void return_void() const {}
    void Take() const {}
};

}  // namespace Detail

/// A routine that can wait across frames. Calling it runs nothing yet; there are three ways to run it:
///  - `co_await Other()`: on the caller's host, costing no frame unless it waits; an exception reaches the caller;
///  - `Component::StartTask`: side by side with the caller;
///  - `RunSynchronously`: with every wait collapsed.
///
/// Take arguments by value, copy a list before walking it across a wait, and test handles again after each wait.
/// Never write a task as a capturing lambda: the captures are gone by the time it runs.
template <class Result>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : Detail::PromiseBase, Detail::ResultSlot<Result> {
        using PromiseBase::PromiseBase;
        TaskOf get_return_object() { return TaskOf(Handle::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// A task with nothing to do.
    TaskOf() = default;
    TaskOf(TaskOf&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    TaskOf& operator=(TaskOf&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~TaskOf() {
        if (_handle) {
            _handle.destroy();
        }
    }

    Handle Coroutine() const { return _handle; }

    bool await_ready() const { return !_handle; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _handle.promise().Run = caller.promise().Run;
        _handle.promise().Caller = caller;
        return _handle;
    }
    Result await_resume() {
        if (!_handle) {
            return Result();
        }
        if (_handle.promise().Error) {
            std::rethrow_exception(_handle.promise().Error);
        }
        return _handle.promise().Take();
    }

private:
    explicit TaskOf(Handle handle) : _handle(handle) {}

    Handle _handle;
};
// NOLINTEND(readability-identifier-naming)

using Task = TaskOf<void>;

/// A started task. Dropping the handle leaves the task running; `co_await handle` waits for its end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A task that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<TaskRun> _run;
};

/// Runs a task to its end inside this call; no wait waits, not even for a condition. Tasks started meanwhile are
/// ordinary ones. An exception is logged; a task that can never end is logged and abandoned.
void RunSynchronously(Task task);
/// Whether the task that is executing right now was run by `RunSynchronously`.
bool InSynchronousRun();

}  // namespace Engine
