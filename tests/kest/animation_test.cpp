/*
 * Plays animations described in content text on spawned objects and compares the object's state
 * after given stretches of simulated time. The tests cover completion, aborting, repeated additive
 * moves, and a button that runs a press and a release animation on the same object.
 */
#include "engine/assets/content_library.h"
#include "engine/ui/canvas_group.h"
#include "kest/animation/selectable_animation_behaviour.h"
#include "support/engine_test.h"

namespace Kest {
namespace {

class Animation : public EngineTest {
protected:
    static AnimationBehaviour& Animated(const std::string& animations) {
        return *Spawn("CanvasGroup:\nAnimationBehaviour: {Data: {AnimationObjects: [" + animations + "]}}")
                    .Get<AnimationBehaviour>();
    }
};

TEST_F(Animation, CompletesOnceWhenTheSlowestHasEnded) {
    // The list contains an empty entry between the two animations, which must neither break the
    // playback nor hold up its completion.
    AnimationBehaviour& behaviour = Animated(
        "!AnimationObjectCanvasGroupAlpha {ValueFrom: 0, ValueTo: 0.5, Duration: 0.2}, ~,"
        "!AnimationObjectTransformAngleAxisZ {ValueTo: 90, Duration: 0.5}");
    int completions = 0;
    behaviour.Execute(true, [&completions] { ++completions; });
    // At 0.3 seconds the fade of 0.2 has ended but the rotation of 0.5 has not, so the behaviour
    // as a whole is still running.
    RunSeconds(0.3);
    EXPECT_EQ(behaviour.Owner().Get<Engine::CanvasGroup>()->Alpha, 0.5f);
    EXPECT_TRUE(behaviour.IsRunning());
    RunSeconds(1.0);
    EXPECT_NEAR(behaviour.Owner().LocalRotation(), 90.0f, 1e-3f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(behaviour.IsCompleted() && !behaviour.IsRunning());
}

TEST_F(Animation, AnAbortedRotationStopsTurning) {
    AnimationBehaviour& behaviour = Animated("!AnimationObjectTransformAngleAxisY {ValueTo: 60, Duration: 1}");
    behaviour.Execute();
    RunSeconds(0.3);
    behaviour.Abort();
    // A turn around the Y axis shows as a narrower object. The width at the moment of aborting
    // must therefore stay the same for the next second.
    const float width = behaviour.Owner().LocalScale().x;
    RunSeconds(1.0);
    EXPECT_EQ(behaviour.Owner().LocalScale().x, width);
    EXPECT_FALSE(behaviour.IsCompleted());
    behaviour.ExecuteAnimationImmediate();
    // The immediate variant jumps to the final angle without any time passing: the cosine of 60
    // degrees is 0.5.
    EXPECT_NEAR(behaviour.Owner().LocalScale().x, 0.5f, 1e-5f);
}

TEST_F(Animation, AnAdditiveMoveCoversItsDistanceEachTime) {
    AnimationBehaviour& behaviour =
        Animated("!AnimationObjectTransformLocalPositionX {Additive: true, ValueTo: 2, Duration: 0.1}");
    // The second run starts from where the first ended, so 2 becomes 4. A move to an absolute
    // position would stay at 2.
    for (const float expected : {2.0f, 4.0f}) {
        behaviour.Execute();
        RunSeconds(0.2);
        EXPECT_EQ(behaviour.Owner().LocalPosition().x, expected);
    }
}

TEST_F(Animation, AQuickClickPlaysThePressToItsEndAndThenTheRelease) {
    // Both children animate their parent through the target "..", so press and release work on the
    // same scale.
    const Engine::SceneObject& object = Spawn(R"(
Selectable:
ButtonAnimationBehaviour: {PointerDown: Down, PointerUp: Up}
Children:
  Down:
    AnimationBehaviour:
      Data: {AnimationTarget: .., AnimationObjects: !AnimationObjectTransformLocalScale {ValueFrom: 1, ValueTo: 0.5, Duration: 0.2}}
  Up:
    AnimationBehaviour:
      Data: {AnimationTarget: .., AnimationObjects: !AnimationObjectTransformLocalScale {ValueTo: 1, Duration: 0.2}}
)");
    auto& button = *object.Get<ButtonAnimationBehaviour>();
    // All three events arrive before any frame runs, so the release is requested while the press
    // has hardly begun.
    button.OnPointerEnter({});
    button.OnPointerDown({});
    button.OnPointerUp({});
    // The scale must first reach 0.5 despite the early release; only then does the release bring
    // it back to 1.
    EXPECT_TRUE(RunUntil([&object] { return object.LocalScale().x == 0.5f; }, 0.3));
    RunSeconds(0.3);
    EXPECT_EQ(object.LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace Kest
