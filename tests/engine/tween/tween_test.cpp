/*
 * Starts tweens on a plain float and on a scene object, lets engine time run and compares the
 * values with ones worked out by hand. The tweens that go through the helper are linear, so a
 * value halfway through the time is halfway along the path. The last two tests need no engine and
 * call the easing and curve functions directly.
 */
#include "engine/tween/tween.h"

#include "engine/core/enums.h"
#include "engine/core/time.h"
#include "engine/tween/curve.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class Tweening : public EngineTest {
protected:
    // The tween writes to the fixture's float and belongs to the object, so destroying the object
    // ends it.
    Tween Slide(float to, float seconds) { return Tweens::Field(_object, _value, to, seconds).SetEase(EEase::Linear); }

    SceneObject& _object = SceneObject::Create("Target");
    float _value = 0.0f;
};

TEST_F(Tweening, TheStartValueIsTakenAfterTheDelay) {
    Slide(10.0f, 1.0f).SetDelay(0.5f);
    RunSeconds(0.25);
    _value = 6.0f;
    RunSeconds(0.75);
    // After one second the tween has run for half of its length, from 6 to 10, which gives 8. A
    // start value taken at creation would give 5.
    EXPECT_NEAR(_value, 8.0f, 1e-3f);
}

TEST_F(Tweening, OnlyRealTimeTweensRunInAPause) {
    Time::SetScale(0.0f);
    Slide(1.0f, 0.1f);
    Tweens::LocalMoveX(_object, 3.0f, 0.1f).UseRealTime();
    RunSeconds(0.2);
    EXPECT_EQ(_value, 0.0f);
    EXPECT_EQ(_object.LocalPosition().x, 3.0f);
}

TEST_F(Tweening, KillingCompletesOnlyWhenAskedAndATargetTakesItsTweensAlong) {
    // The two callbacks add different amounts, so the sum tells which one ran.
    int completions = 0;
    Slide(5.0f, 1.0f).OnComplete([&] { completions += 1; }).Kill(true);
    Slide(7.0f, 1.0f).OnComplete([&] { completions += 10; }).Kill();
    // Still waiting out its delay when the object goes, it must never write its 9.
    const Tween orphan = Slide(9.0f, 1.0f).SetDelay(0.1f);
    Destroy(_object);
    RunSeconds(2.0);
    EXPECT_EQ(_value, 5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(Tweening, ALoopingSequenceReplaysItsMembersAndCallbacks) {
    std::string calls;
    const Tween sequence = Tweens::Sequence(_object)
                               .AppendCallback([&] { calls += "a"; })
                               .Append(Slide(4.0f, 1.0f))
                               .AppendInterval(0.5f)
                               .Append(Slide(2.0f, 0.5f))
                               .AppendCallback([&] { calls += "z"; })
                               .SetLoops(2);
    // One pass lasts 2 seconds: 0 to 4 in the first, a rest of 0.5, then 4 to 2 in the last 0.5.
    // At 1.75 that last part is half done.
    RunSeconds(1.75);
    EXPECT_NEAR(_value, 3.0f, 1e-3f);
    RunSeconds(0.5);
    // At 2.25 the second pass is a quarter into its first slide. It starts again from 0, not from
    // the 2 where the first pass ended, which would give 2.5.
    EXPECT_NEAR(_value, 1.0f, 1e-3f);
    RunSeconds(2.0);
    EXPECT_EQ(_value, 2.0f);
    EXPECT_EQ(calls, "azaz");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweening, YoyosAndShakesEndWhereTheyBegan) {
    _object.SetLocalPosition({1.0f, 2.0f});
    Slide(4.0f, 0.25f).SetLoops(2, ELoopType::Yoyo);
    Tweens::ShakePosition(_object, 0.5f, Vec2(1.0f));
    RunSeconds(0.25);
    EXPECT_NEAR(_value, 4.0f, 1e-3f);
    EXPECT_NE(_object.LocalPosition(), Vec2(1.0f, 2.0f));
    RunSeconds(0.5);
    // Exact comparisons: the last step must put back the start itself, not a value close to it.
    EXPECT_EQ(_value, 0.0f);
    EXPECT_EQ(_object.LocalPosition(), Vec2(1.0f, 2.0f));
}

TEST(Easing, EveryEaseIsContinuousAtItsEnds) {
    for (const EEase ease : EnumValues<EEase>()) {
        // Sampled just inside the ends, since a formula that treats 0 and 1 as special cases could
        // still jump right beside them.
        EXPECT_NEAR(Eased(ease, 1e-5f), 0.0f, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1.0f - 1e-5f), 1.0f, 0.01f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(EEase::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(EEase::InOutCubic, 0.25f), 0.0625f);
}

TEST(Curves, InterpolateBetweenKeysAndStayFlatOutside) {
    const Curve curve{{{1.0f, 2.0f}, {3.0f, 6.0f}, {4.0f, 0.0f}}};
    EXPECT_EQ(curve.Evaluate(-5.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 4.0f);
    EXPECT_EQ(curve.Evaluate(3.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), 0.0f);
}

}  // namespace
}  // namespace Engine
