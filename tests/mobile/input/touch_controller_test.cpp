/*
 * Drives a touch controller with simulated fingers and reads back its press, swipe, pinch and
 * double-tap flags. The fixture's helpers each change one finger and then run frames, because the
 * flags are worked out per frame. Tests that need two fingers to act together call InputFeed
 * directly for the first and use a helper for the second, so that both changes arrive at once.
 */
#include "mobile/input/touch_controller.h"

#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/input/magnifying_glass.h"
#include "support/engine_test.h"

namespace Mobile {
namespace {

using Engine::InputFeed;
using Engine::Vec2;

class Gestures : public EngineTest {
protected:
    static constexpr Vec2 kStart{500.0f, 500.0f};

    // The controller is a member, so it has been spawned before this body runs and gets its first
    // frames with no finger down.
    Gestures() { RunFrames(); }

    static void Down(Vec2 at = kStart, int finger = 0) {
        InputFeed::BeginTouch(finger, at);
        RunFrames();
    }
    // The offset counts from kStart and not from where the finger is now, so repeated moves do not
    // add up.
    static void Move(Vec2 by, int finger = 0) {
        InputFeed::MoveTouch(finger, kStart + by);
        RunFrames();
    }
    static void Up(int finger = 0) {
        InputFeed::EndTouch(finger);
        RunFrames();
    }

    const TouchController& _touch =
        *Spawn("TouchController: {SwipeDeadZone: 10, UiLayer: All, CheckTwoFingerGestures: true}")
             .Get<TouchController>();
};

TEST_F(Gestures, ATapReportsEachEdgeForOneFrameAndASecondSoonAfterIsADoublePress) {
    // The pauses give a first tap, a second one 0.3 seconds later that counts as double, and a
    // third after 0.6 seconds that is single again. A double press replaces the ordinary press
    // flags and does not come on top of them.
    for (const auto& [pause, isDouble] : {std::pair(1.0, false), {0.3, true}, {0.6, false}}) {
        RunSeconds(pause);
        Down();
        EXPECT_EQ(std::pair(_touch.PressDown(), _touch.DoublePressDown()), std::pair(!isDouble, isDouble));
        // Six pixels stay within the dead zone of 10, so this is still a tap.
        Move({6.0f, 0.0f});
        EXPECT_TRUE(_touch.TouchActive() && !_touch.TouchStart() && !_touch.SwipeActive());
        Up();
        EXPECT_EQ(std::pair(_touch.PressUp(), _touch.DoublePressUp()), std::pair(!isDouble, isDouble));
        RunFrames();
        EXPECT_FALSE(_touch.TouchActive());
    }
}

TEST_F(Gestures, AHeldSwipeIsHorizontalAndItsReleaseTakesTheLargerAxis) {
    Down();
    // The vertical part is larger, yet while held the swipe counts as right. Letting go at the
    // same spot compares the axes, 130 against 100, and reports up.
    Move({100.0f, 130.0f});
    EXPECT_TRUE(_touch.SwipeStart() && _touch.RightSwipe() && !_touch.UpSwipe());
    EXPECT_FLOAT_EQ(_touch.ClampedMagnitude(), 0.5f);
    Up();
    EXPECT_TRUE(_touch.UpSwipeRelease() && !_touch.RightSwipe() && !_touch.PressUp());
    EXPECT_FLOAT_EQ(_touch.ClampedMagnitude(), 0.8f);
}

TEST_F(Gestures, APressOnTheInterfaceNeverBecomesASwipe) {
    Spawn("{Canvas: {}, Children: {Panel: {Image: ui/panel}}}");
    Down();
    // 200 pixels is far past the dead zone, so what prevents the swipe is the panel under the
    // starting point.
    Move({200.0f, 0.0f});
    EXPECT_FALSE(_touch.SwipeActive());
    Up();
    EXPECT_TRUE(_touch.UiPressUp() && !_touch.PressUp());
}

TEST_F(Gestures, TwoFingersPinchAndDoubleTap) {
    Down();
    Down(kStart + Vec2(100.0f, 0.0f), 1);
    // Finger 1 goes from 100 to 160 pixels away from finger 0. Spreading the fingers is direction
    // -1.
    Move({160.0f, 0.0f}, 1);
    EXPECT_TRUE(_touch.PinchDown() && _touch.PinchActive());
    EXPECT_EQ(_touch.PinchDirection(), -1);
    // No frame runs between the two releases, so the controller sees both fingers lift together.
    InputFeed::EndTouch(0);
    Up(1);
    EXPECT_TRUE(_touch.PinchUp() && !_touch.DoubleTapUp());
    InputFeed::BeginTouch(0, kStart);
    Down(kStart + Vec2(100.0f, 0.0f), 1);
    Up(1);
    EXPECT_TRUE(_touch.DoubleTapUp());
}

TEST_F(Gestures, ALongPressMagnifiesOnlyOverTheRewards) {
    Engine::Screen::SetSize(1920, 1080);
    // The spot is 100 wide around the centre, so its edge is 50 away. The pixel 75 away can turn
    // white only if the image is enlarged by 1.5 or more.
    Spawn(
        "{Canvas: {}, Children: {Spot: {RectTransform: {Size: 100}, Image: {Sprite: ui/white, BlocksPointer: "
        "false}}}}");
    const MagnifyingGlass& glass = *Spawn("Template: templates/phone/magnifier").Get<MagnifyingGlass>();
    for (const GameState state : {GameState::Dungeon, GameState::PopupReward}) {
        GameStateInterpreter::OnStateEnter.Raise(state);
        RunSeconds(1.0);
        Down({960.0f, 540.0f});
        RunSeconds(1.0);
        EXPECT_EQ(glass.IsOpen(), state == GameState::PopupReward);
        // Beyond the spot's edge, but within its enlarged image.
        EXPECT_EQ(Engine::Renderer::Screenshot().At(960 + 75, 540)[0] == 255, glass.IsOpen());
        Up();
    }
}

}  // namespace
}  // namespace Mobile
