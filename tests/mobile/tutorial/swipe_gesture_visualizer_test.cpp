/*
 * Watches the finger and the paw of the swipe hint over three swipes, right, left and right, while
 * the game is paused. The times it runs add up to exactly one swipe per round, so each round meets
 * the same phase.
 */
#include "mobile/tutorial/swipe_gesture_visualizer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "mobile/tutorial/touch_tutorial.h"
#include "playtest/harness/staging.h"

namespace Mobile {
namespace {

TEST(SwipeGestureVisualizerTest, AHorizontalSwipeGoesRightThenLeftAndLoopsUndisturbedThroughAPause) {
    Playtest::Options options;
    options.Phone = true;
    Playtest::Sandbox box(options);
    Playtest::StartRun(box);
    auto& gesture = *TouchTutorial::Instance->Owner().GetInChildren<SwipeGestureVisualizer>(true);
    const auto& finger = *gesture.Owner().Find("Finger")->Get<Engine::RectTransform>();
    const auto& paw = *gesture.Owner().GetInChildren<Engine::CanvasGroup>();
    // With game time stopped, only an animation on unscaled time can still move.
    Engine::Time::SetScale(0.0f);

    // A swipe slides for 0.8 s, fades for 0.3 s and rests for 0.25 s.
    for (const float edge : {1.0f, 0.0f, 1.0f}) {
        // Called again each round while the animation runs; a restart would send the finger right
        // each time.
        gesture.PlayAnimation(SwipeState::SwipeHorizontal);
        box.RunSeconds(0.4);
        // Halfway through the slide the finger is three quarters of the way from the middle to the
        // edge: 0.875 going right, 0.125 going left.
        EXPECT_NEAR(finger.AnchorMin().x, 0.5f + (edge - 0.5f) * 0.75f, 0.03f);
        EXPECT_EQ(paw.Alpha, 1.0f);
        // At 1.2 s the slide and the fade, 1.1 s together, are over and the rest has begun.
        box.RunSeconds(0.8);
        EXPECT_EQ(finger.AnchorMin().x, edge);
        EXPECT_EQ(paw.Alpha, 0.0f);
        box.RunSeconds(0.15);
    }
    gesture.StopAnimation();
    EXPECT_FALSE(gesture.Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Mobile
