/*
 * Feeds keys, mouse, touches and gamepads into the input system and checks what game code sees in
 * each frame. InputFeed calls only queue changes; RunFrames makes them visible, and changes that
 * would hide one another are spread over several frames. The SDL tests take the longer path, in
 * which SdlEvents translates SDL events before a frame runs.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/app/application.h"
#include "engine/input/input_feed.h"
#include "engine/input/sdl_events.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using enum EMenuAction;
using InputTest = EngineTest;

TEST_F(InputTest, ADoubleTapWithinOneFrameIsSeenAsTwoWholePresses) {
    InputFeed::TapKey(EKey::Return);
    InputFeed::TapKey(EKey::Return);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        // A 'v' needs both down and held, so a press is never seen without its held state. The two
        // taps take four frames, and the fifth shows that nothing is left over.
        seen += Input::ActionDown(Submit) && Input::ActionHeld(Submit) ? 'v' : Input::ActionUp(Submit) ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST_F(InputTest, AClickIsSeenWhereItHappenedEvenIfTheMouseMovesOn) {
    InputFeed::Click({10.0f, 20.0f});
    InputFeed::MoveMouse({500.0f, 500.0f});
    // Press and release take a frame each, and the later move must wait until both have been seen
    // at the click position.
    RunFrames(2);
    EXPECT_TRUE(Input::MouseUp(EMouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(10.0f, 20.0f));
}

TEST_F(InputTest, AStickHasADeadZoneAndPressesOnceWhileItTrembles) {
    const int pad = InputFeed::ConnectGamepad();
    int presses = 0;
    // A push of 0.1 lies in the dead zone and reads as zero, while larger values pass unscaled.
    // Falling from 0.55 to 0.45 and rising again must not count as a second press.
    for (const auto& [pushed, read] :
         {std::pair{0.1f, 0.0f}, {0.29f, 0.29f}, {0.55f, 0.55f}, {0.45f, 0.45f}, {0.55f, 0.55f}}) {
        InputFeed::SetGamepadElement(pad, EGamepadElement::LeftStickX, pushed);
        RunFrames();
        EXPECT_EQ(Input::Axis(Horizontal), read);
        presses += Input::ActionDown(Horizontal) ? 1 : 0;
    }
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Input::AnyGamepadButtonDown(pad));

    InputFeed::DisconnectGamepad(pad);
    RunFrames();
    // The stick was still at 0.55, so pulling the gamepad has to release the action.
    EXPECT_TRUE(Input::ActionUp(Horizontal));
    EXPECT_FALSE(Input::LastActiveController());
}

TEST_F(InputTest, SwappingAcceptAndCancelDoesNotTurnTheHeldButtonIntoACancel) {
    const int pad = InputFeed::ConnectGamepad();
    InputFeed::SetGamepadElement(pad, EGamepadElement::South, 1.0f);
    RunFrames();
    Input::SetAcceptAndCancelSwapped(true);
    RunFrames();
    // South was pressed as accept and now means cancel, but a button held across the swap must not
    // start the other action.
    EXPECT_FALSE(Input::ActionHeld(Cancel));

    InputFeed::TapGamepadButton(pad, EGamepadElement::East);
    RunFrames();
    EXPECT_TRUE(Input::ActionDown(Submit));
    // The binding follows the swap too, so a prompt built from it shows the right button.
    EXPECT_EQ(Input::FirstBinding(Submit, EControllerType::Gamepad)->Element, EGamepadElement::East);
}

TEST_F(InputTest, KeysThatEditTextTriggerNoActions) {
    Input::SetTextEntry(true);
    InputFeed::SetKey(EKey::LeftArrow, true);
    InputFeed::SetKey(EKey::Escape, true);
    RunFrames();
    // The arrow key still reaches text editing as a repeated key, while the axis it normally
    // drives stays at zero. Escape doesn't edit text and keeps its action.
    EXPECT_TRUE(Input::KeyRepeated(EKey::LeftArrow));
    EXPECT_EQ(Input::Axis(Horizontal), 0.0f);
    EXPECT_TRUE(Input::ActionDown(Cancel));
}

TEST_F(InputTest, AFlickGoesThroughEveryPhaseAndIsNoClick) {
    InputFeed::BeginTouch(7, {100.0f, 100.0f});
    InputFeed::MoveTouch(7, {110.0f, 100.0f});
    InputFeed::MoveTouch(7, {130.0f, 90.0f});
    InputFeed::EndTouch(7);
    // Both moves fall into one frame and add up: from (100, 100) to (130, 90) is (30, -10). Began
    // and Ended get frames of their own with no movement.
    for (const auto& [phase, delta] : {std::pair{ETouchPhase::Began, Vec2(0.0f)},
                                       {ETouchPhase::Moved, Vec2(30.0f, -10.0f)},
                                       {ETouchPhase::Ended, Vec2(0.0f)}}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1U);
        EXPECT_EQ(Input::Touches()[0].Phase, phase);
        EXPECT_EQ(Input::Touches()[0].Delta, delta);
        EXPECT_FALSE(Input::AnyButtonDown());
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

class SdlEventsTest : public EngineTest {
protected:
    static constexpr Vec2 kScreen{1920.0f, 1080.0f};

    // Without this hint SDL drops joystick input while the application has no focus.
    SdlEventsTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    // Empties the SDL queue before running one frame, so everything that has happened so far is
    // visible when it returns.
    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Events.Handle(event, kScreen);
        }
        RunFrames();
    }

    SdlEvents Events;
};

TEST_F(SdlEventsTest, AGamepadPluggedInLaterDrivesActionsUntilItIsPulled) {
    // Gamepads that are really plugged in are announced first, so the test compares with their
    // number rather than with zero.
    Pump();
    const size_t before = Input::Gamepads().size();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    ASSERT_EQ(Input::Gamepads().size(), before + 1);

    // SDL finds a joystick by instance id only once it has been opened, so the Pump after
    // attaching must come first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Pump();
    EXPECT_TRUE(Input::ActionDown(Submit));
    // SDL's vertical axis grows downwards, so its minimum is fully up and reads as 1.
    EXPECT_EQ(Input::Axis(Vertical), 1.0f);

    SDL_JoystickDetachVirtual(device);
    Pump();
    EXPECT_EQ(Input::Gamepads().size(), before);
    // The button was never released, so removing the gamepad must end the action.
    EXPECT_FALSE(Input::ActionHeld(Submit));
}

TEST_F(SdlEventsTest, OnAPhoneTheMouseIsAFinger) {
    Application::SetPlatform(ERunningPlatform::Android);
    SDL_Event press{};
    press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 480;
    press.button.y = 270;
    Events.Handle(press, kScreen);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1U);
    // SDL counts y from the top and the engine from the bottom: 1080 - 270 = 810.
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(480.0f, 810.0f));
    EXPECT_FALSE(Input::MouseHeld(EMouseButton::Left));
}

}  // namespace
}  // namespace Engine
