/*
 * Runs coroutine tasks on components and checks when they resume, stop and are freed. A task
 * starts on a host with StartTask, runs straight to its first real wait and goes on during frames;
 * text appended to a shared string records the order. Tests then end hosts, scenes or tasks early
 * and look at what still ran.
 */
#include "engine/tasks/task.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class Worker final : public Component {
public:
    // Tasks that outlive their component read this, so its text has to be intact for as long as
    // they run.
    std::string Name = "a worker whose name is too long for a short string";

    // The text and the wait are taken by value, so the coroutine keeps them across its suspension.
    // The target of `out` must outlive the task.
    Task Append(std::string* out, std::string text, Wait wait) {
        co_await wait;
        *out += text;
    }

    Task ReadNameLater(std::string* out) {
        co_await Seconds(1.0);
        *out = Name;
    }

    // Each level holds its own copy of the witness, so the use count tells how many levels are
    // alive. The innermost waits 100 seconds and would write to null after that; it has to be
    // dropped first.
    Task Nest(int depth, std::shared_ptr<int> witness) {
        co_await (depth == 0 ? Append(nullptr, "", Seconds(100.0)) : Nest(depth - 1, witness));
    }
};

// Puts a task inside another, so that the inner one is awaited rather than started on a host.
Task Await(Task task) {
    co_await task;
}

TaskOf<int> Twice(int value) {
    co_return value * 2;
}

class Tasks : public EngineTest {
protected:
    static Worker& NewWorker() { return SceneObject::Create("Worker").Add<Worker>(); }

    Ref<Worker> _worker = &NewWorker();
    std::string _out;
};

TEST_F(Tasks, AwaitingCostsNoFrameUnlessItWaits) {
    int sum = 0;
    _worker->StartTask([](int* total) -> Task {
        // Also deep enough to overflow the stack if each return nested a call.
        for (int i = 0; i < 200'000; ++i) {
            *total += co_await Twice(1);
        }
        // A condition that already holds must not suspend either. No frame has run by the check:
        // 200,000 x 2 + 1.
        co_await Until([] { return true; });
        ++*total;
    }(&sum));
    EXPECT_EQ(sum, 400'001);
}

TEST_F(Tasks, APauseFreezesOnlyScaledWaits) {
    Time::SetScale(0.0f);
    _worker->StartTask(_worker->Append(&_out, "scaled ", Seconds(0.1)));
    _worker->StartTask(_worker->Append(&_out, "step ", NextPhysicsStep()));
    _worker->StartTask(_worker->Append(&_out, "real ", RealSeconds(0.5)));
    _worker->StartTask(_worker->Append(&_out, "frame ", NextFrame()));
    RunSeconds(1.0);
    EXPECT_EQ(_out, "frame real ");
    // At double speed the scaled wait of 0.1 needs 0.05 real seconds, and the physics step comes
    // before it.
    Time::SetScale(2.0f);
    RunFrames(4);
    EXPECT_EQ(_out, "frame real step scaled ");
}

TEST_F(Tasks, DeactivatingTheHostStopsThemAndADeadHostStartsNone) {
    const TaskHandle handle = _worker->StartTask(_worker->Append(&_out, "stopped", NextFrame()));
    EXPECT_TRUE(handle.IsRunning());
    _worker->Owner().SetActive(false);
    // This condition holds at once, so a task that started at all would have written its text.
    EXPECT_FALSE(_worker->StartTask(_worker->Append(&_out, "dead", Until([] { return true; }))).IsRunning());
    // Activating the host again must not revive the stopped task.
    _worker->Owner().SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(_out, "");
}

TEST_F(Tasks, ATaskThatEndsItsOwnHostRunsToItsNextWait) {
    // Covers both ways to end a host, by destroying and by deactivating it. The task runs on to
    // its second wait and does not return from that.
    for (const bool destroy : {true, false}) {
        Worker& host = NewWorker();
        host.StartTask([](Worker& self, bool destroys, std::string* out) -> Task {
            co_await NextFrame();
            destroys ? Destroy(self.Owner()) : self.Owner().SetActive(false);
            *out += "before ";
            co_await NextFrame();
            *out += "after ";
        }(host, destroy, &_out));
    }
    RunFrames(3);
    EXPECT_EQ(_out, "before before ");
}

TEST_F(Tasks, AnAwaitedTaskOutlivesTheComponentItBelongsTo) {
    const Ref<Worker> other = &NewWorker();
    _worker->StartTask(Await(other->ReadNameLater(&_out)));
    // The task still reads the name from this component a second later. The handle empties, but
    // the memory has to stay until the task is done.
    Destroy(other->Owner());
    RunSeconds(1.1);
    EXPECT_FALSE(other);
    EXPECT_EQ(_out, _worker->Name);
}

TEST_F(Tasks, UnloadingASceneUnwindsSuspendedNestedTasks) {
    const auto witness = std::make_shared<int>();
    _worker->StartTask(NewWorker().Nest(3, witness));
    // Depths 3, 2, 1 and 0 hold one copy each, and the test holds the fifth.
    EXPECT_EQ(witness.use_count(), 5);
    Scenes::Unload(Scenes::ActiveName());
    RunFrames();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Tasks, AnExceptionEndsOnlyItsOwnTask) {
    _worker->StartTask(Await([]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("snapped");
    }()));
    _worker->StartTask(_worker->Append(&_out, "went on", NextFrame()));
    RunFrames();
    // The exception passes through the awaiting task and is logged once; the other task on the
    // same host still resumes in that frame.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"snapped"});
    EXPECT_EQ(_out, "went on");
}

TEST_F(Tasks, ASynchronousRunCollapsesItsOwnWaitsOnly) {
    RunSynchronously([](Worker& worker, std::string* out) -> Task {
        // Started, not awaited, so it keeps its normal wait for a frame. The awaited ones finish
        // at once, even the condition that is false.
        worker.StartTask(worker.Append(out, "started", NextFrame()));
        co_await worker.Append(out, "timed ", Seconds(9.0));
        co_await worker.Append(out, "conditional ", Until([] { return false; }));
    }(*_worker, &_out));
    EXPECT_EQ(_out, "timed conditional ");
    RunFrames();
    EXPECT_EQ(_out, "timed conditional started");
}

TEST_F(Tasks, AnEndlessSynchronousRunIsAbandoned) {
    RunSynchronously([]() -> Task {
        while (true) {
            co_await NextFrame();
        }
    }());
    // The run must give up and return, leaving one logged error.
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Engine
