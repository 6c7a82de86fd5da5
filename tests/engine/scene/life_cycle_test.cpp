/*
 * Follows objects from creation to destruction by way of Probe components, which write their
 * callbacks into one shared journal. Tests spawn a scene, run frames or change activity, then
 * compare the journal text, so the order of calls counts as much as their presence. Further tests
 * cover handles, copies, reparenting, pooling and scene loading.
 */
#include <gmock/gmock.h>

#include "engine/app/frame_loop.h"
#include "engine/assets/content_library.h"
#include "engine/core/time.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace Engine {
namespace {

class LifeCycle : public EngineTest {
protected:
    // The journal is static and outlives a test, so entries of the previous one must go first.
    LifeCycle() { Probe::Journal.clear(); }

    /// A frame too short for a physics step.
    static std::string ShortFrame() {
        Probe::Journal.clear();
        RunFrame(0.001);
        return Probe::TakeJournal();
    }
};

TEST_F(LifeCycle, ActivationCreatesOnceAndEnablesAtOnce) {
    SceneObject& root =
        Spawn("{Active: false, Probe: {}, Children: {A: {Probe: {}}, Off: {Active: false, Probe: {}}}}");
    // An inactive root holds back creation for its whole tree.
    EXPECT_EQ(Probe::TakeJournal(), "");
    root.SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "Root.create A.create Root.enable A.enable ");
    // The root is active already, so this must add nothing to the journal.
    root.SetActive(true);
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "Root.disable A.disable Root.enable A.enable ");
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    Probe& probe = *Spawn("Probe:").Get<Probe>();
    // The probe is a parameter, not a capture: the coroutine keeps its parameters, while the
    // lambda object is gone at the end of this statement.
    probe.StartTask([](Probe& self) -> Task {
        co_await NextPhysicsStep();
        self.Note("step");
        co_await Until([] { return Probe::Journal.ends_with("update "); });
        self.Note("task");
        // Takes effect at the end of the frame, so the tween and the late update still run before
        // disable and destroy.
        Destroy(self.Owner());
    }(probe));
    Tweens::After(probe, 0.01f, [&probe] { probe.Note("tween"); });
    Probe::Journal.clear();
    // 0.045 seconds hold two steps of 0.02, hence two fixed updates with the task's step note
    // between them. The tween is due after 0.01 and runs once the update is over.
    RunFrame(0.045);
    EXPECT_EQ(Probe::TakeJournal(),
              "Root.start Root.fixed Root.step Root.fixed Root.update Root.task Root.tween Root.late "
              "Root.disable Root.destroy ");
}

TEST_F(LifeCycle, UpdateFollowsTheDeclaredOrderAndNewcomersWaitAFrame) {
    const SceneObject& root = Spawn(R"(Children:
        Popup: {Probe: {Order: DetailPopup}}
        Screen: {Probe: {}}
        New: {Active: false, Probe: {Order: Last}}
        Button: {Probe: {Order: Buttons}})");
    // Activates an object in the middle of the update round. It is created and enabled at once,
    // but its start, update and late update wait for the next frame.
    root.Find("Button")->Get<Probe>()->DuringUpdate = [&root] { root.Find("New")->SetActive(true); };
    EXPECT_THAT(ShortFrame(), testing::HasSubstr("Button.update New.create New.enable Screen.update Popup.update "
                                                 "Button.late Screen.late Popup.late "));
    EXPECT_THAT(ShortFrame(), testing::StartsWith("New.start Button.update Screen.update Popup.update New.update "));
}

TEST_F(LifeCycle, HandlesEmptyAtTheEndOfTheFrameAndTheirUseIsOnlyLogged) {
    const Ref<Probe> doomed = Spawn("Probe:").Get<Probe>();
    Destroy(doomed->Owner());
    // Until the frame ends the handle still leads to the object, which already reports itself as
    // destroyed.
    EXPECT_TRUE(doomed && doomed->IsDestroyed());
    RunFrames();
    // The lambda holds a copy of the handle. Using it empty ends this callback with a logged
    // error, and the probe's late update still follows.
    Spawn("Probe:").Get<Probe>()->DuringUpdate = [doomed] { doomed->Note("unreachable"); };
    EXPECT_FALSE(doomed);
    EXPECT_EQ(ShortFrame(), "Root.start Root.update Root.late ");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(LifeCycle, APauseStopsPhysicsStepsButNotFrames) {
    Spawn("Probe:");
    Time::SetScale(0.0f);
    RunSeconds(1.0);
    EXPECT_THAT(Probe::Journal,
                testing::AllOf(testing::HasSubstr("update"), testing::Not(testing::HasSubstr("fixed"))));
}

TEST_F(LifeCycle, ACopyRefersToItsOwnObjectsAndKeepsReferencesToOthers) {
    const SceneObject& root = Spawn("{Probe: {Friend: A}, Children: {A: {Probe: {Friend: ..}}}}");
    const SceneObject& copy = *Instantiate(&root);
    // The friend lies inside the copied tree, so the copy refers to its own A. In the next check A
    // is copied alone; its friend is outside and stays the original root.
    EXPECT_EQ(copy.Get<Probe>()->Friend, copy.Find("A")->Get<Probe>());
    EXPECT_EQ(Instantiate(root.Find("A"))->Get<Probe>()->Friend, root.Get<Probe>());
}

TEST_F(LifeCycle, MovingToAnotherParentKeepsThePlaceInTheWorld) {
    const SceneObject& root = Spawn("{Position: [1, 0], Rotation: 90, Scale: 2, Children: {A: {Position: [1, 0]}}}");
    SceneObject& child = *root.Find("A");
    child.SetParent(nullptr);
    // The local (1, 0) is scaled to (2, 0), turned to (0, 2) and shifted by (1, 0), which gives
    // (1, 2).
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec2(1.0f, 2.0f)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child.LocalRotation(), 90.0f);
    EXPECT_EQ(child.LocalScale(), Vec2(2.0f));
}

TEST_F(LifeCycle, ThePoolEnablesASpareAgainWithoutCreatingIt) {
    const SceneObject& original = Content().AddTemplate("Probe:");
    const Ref<SceneObject> first = ObjectPool::Spawn(&original);
    ObjectPool::Despawn(first, 0.5f);
    // The delay of 0.5 seconds is still running, so the first object is in use and the pool must
    // supply another.
    EXPECT_NE(ObjectPool::Spawn(&original), first);
    RunSeconds(0.6);
    Probe::Journal.clear();
    EXPECT_EQ(ObjectPool::Spawn(&original), first);
    // No create entry: the spare is reused, not built again.
    EXPECT_EQ(Probe::TakeJournal(), "Root.enable ");
}

TEST_F(LifeCycle, ASceneLoadWaitsForItsActivationAndSparesSurvivors) {
    const Ref<SceneObject> local = &Spawn("Probe:");
    const Ref<SceneObject> survivor = &Spawn("Probe:");
    KeepAcrossScenes(*survivor);
    const auto load = Scenes::Load(0);
    // Holds the load back: the old scene stays through three frames.
    load->AllowActivation = false;
    RunFrames(3);
    load->AllowActivation = true;
    // Allowing the activation changes nothing by itself; the switch comes with the next frame.
    EXPECT_TRUE(local && !load->IsDone);
    RunFrames();
    EXPECT_TRUE(!local && survivor && load->IsDone);
    EXPECT_EQ(Scenes::ActiveName(), Scenes::NameAt(0));
}

}  // namespace
}  // namespace Engine
