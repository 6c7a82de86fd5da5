/*
 * Checks components that publish themselves as the single instance of their type, and the frame
 * task runner that is reached in the same way. The first part records the order of the lifecycle
 * hooks in a shared string, and the second counts frames in coroutines that are keyed by their
 * counter's address.
 */
#include "kest/common/component_publisher.h"

#include "engine/scene/scenes.h"
#include "kest/common/frame_task_runner.h"
#include "support/engine_test.h"

namespace Kest {
namespace {

using ComponentPublisherTest = EngineTest;

class Lighthouse final : public ComponentPublishBehaviour<Lighthouse> {
public:
    // Shared by all instances, so the order of events across objects can be read from one string;
    // a test has to clear it first.
    static inline std::string Story;

private:
    void Tell(const char* what) const { Story += Owner().Name + what; }
    void OnPublish() override { Tell(" published, "); }
    void OnStart() override { Tell(" started, "); }
    void OnWithdraw() override { Tell(" withdrawn, "); }
    void Destroyed() override { Tell(" destroyed, "); }
};

Engine::Task CountFrames(int* frames) {
    // Never ends by itself, so the count shows exactly how long the runner kept the task alive.
    while (true) {
        co_await Engine::NextFrame();
        ++*frames;
    }
}

Engine::Task CountTwoFrames(int* frames) {
    for (int i = 0; i < 2; ++i) {
        co_await Engine::NextFrame();
        ++*frames;
    }
}

TEST_F(ComponentPublisherTest, TheFirstKeepsItsPlaceUntilItIsDestroyed) {
    Lighthouse::Story.clear();
    Lighthouse& first = Engine::SceneObject::Create("A").Add<Lighthouse>();
    const Engine::Ref<Engine::SceneObject> second = &Engine::SceneObject::Create("B");
    // The place is taken, so this component is destroyed without being published, while its object
    // remains.
    second->Add<Lighthouse>();
    RunFrames();
    EXPECT_EQ(ComponentPublisher::GetComponent<Lighthouse>(), &first);
    EXPECT_EQ(second->Get<Lighthouse>(), nullptr);

    Engine::Destroy(&first);
    RunFrames();
    EXPECT_EQ(Lighthouse::Instance, nullptr);
    // Starts out non-null to show that a failed lookup also clears the pointer.
    Lighthouse* none = &first;
    EXPECT_FALSE(ComponentPublisher::TryGetComponent(none));
    EXPECT_EQ(none, nullptr);
    second->Add<Lighthouse>();
    // The last entry has no "started" because no frame has run since the component was added;
    // publishing happens within Add() itself.
    EXPECT_EQ(Lighthouse::Story, "A published, A started, B destroyed, A withdrawn, A destroyed, B published, ");
}

TEST_F(ComponentPublisherTest, TheRunnerRestartsATaskAndComesBackAfterItsDestruction) {
    int frames = 0;
    // Stopping a key that has no task must be harmless.
    FrameTaskRunner::Stop(&frames);
    FrameTaskRunner::Run(&frames, CountFrames(&frames));
    // The same key replaces the first task. If both ran, three frames would count to 6.
    FrameTaskRunner::Run(&frames, CountFrames(&frames));
    RunFrames(3);
    EXPECT_EQ(frames, 3);

    Engine::Destroy(FrameTaskRunner::Instance);
    RunFrames();
    frames = 0;
    // The task ended with its runner, so these frames add nothing; the next Run() brings a new
    // runner.
    RunFrames(3);
    FrameTaskRunner::Run(&frames, CountFrames(&frames));
    RunFrames();
    FrameTaskRunner::Stop(&frames);
    RunFrames();
    EXPECT_EQ(frames, 1);
}

TEST_F(ComponentPublisherTest, TheRunnerOutlivesSceneLoadsAndRunsAFinishedTaskAnew) {
    int frames = 0;
    FrameTaskRunner::Run(&frames, CountTwoFrames(&frames));
    RunFrames(3);
    EXPECT_EQ(frames, 2);

    FrameTaskRunner::Run(&frames, CountTwoFrames(&frames));
    // The reference tells whether this very runner survives the scene load, not just whether one
    // exists afterwards.
    const Engine::Ref<FrameTaskRunner> runner = FrameTaskRunner::Instance;
    const auto load = Engine::Scenes::Load(0);
    RunUntil([&load] { return load->IsDone; });
    RunFrames(3);
    EXPECT_TRUE(runner);
    // The finished task left 2, and the new one adds 2 more across the load.
    EXPECT_EQ(frames, 4);
}

}  // namespace
}  // namespace Kest
