/*
 * Expresses everything as gestures of a single finger: taps, swipes, drags and a held touch for
 * steering. The time of the last lift is shared by them, since a tap or drag that starts too soon
 * after it would be taken for a double tap. All gestures use the same finger, so steering has to
 * be ended with 0 before another one begins.
 */
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"
#include "mobile/claw_button/claw_machine_button.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "playtest/bot/hands/hands.h"

namespace Playtest {
namespace {

using Engine::InputFeed;
using Engine::Vec2;

constexpr int kFinger = 0;
constexpr float kSwipeLength = 160.0f;
/// A tap that follows another sooner is read as a double tap.
constexpr double kPauseBetweenTaps = 0.55;

Vec2 MiddleOfScreen() {
    return Engine::Screen::Size() * 0.5f;
}

/// One finger.
class TouchHands final : public PointingHands {
public:
    explicit TouchHands(Sandbox& sandbox) : PointingHands(sandbox) {}

    void Trigger(Platforms::InputActionIds) override { Click(MiddleOfScreen()); }

    // Overridden because the inherited version triggers an action, which for a finger is the same
    // tap whatever the direction.
    void Step(Engine::Vec2Int direction) override { Swipe(MiddleOfScreen(), Vec2(direction) * kSwipeLength); }

    // The finger goes down on the first push and stays down. Going from -1 to 1 only moves it,
    // from 160 left of the middle to 160 right of it, and 0 lifts it.
    void Steer(int direction) override {
        if (direction != 0 && !_isSteering) {
            InputFeed::BeginTouch(kFinger, MiddleOfScreen());
        }
        if (direction != 0) {
            InputFeed::MoveTouch(kFinger, MiddleOfScreen() + Vec2(direction, 0) * kSwipeLength);
        } else if (_isSteering) {
            Lift();
        }
        _isSteering = direction != 0;
    }

    bool Drag(Vec2 from, Vec2 to) override {
        constexpr int kMoves = 12;
        // Sooner after a tap, the finger would be read as a double tap, which takes no hold of the claw.
        Game().RunUntil([this] { return Game().Seconds() - _lastLift >= kPauseBetweenTaps; });
        InputFeed::BeginTouch(kFinger, from);
        // A frame runs before each move, so that the game sees a slide and not a jump. The twelfth
        // share is 12 / 12, which ends exactly on `to`.
        for (int move = 1; move <= kMoves; ++move) {
            Game().RunFrames();
            InputFeed::MoveTouch(kFinger, Engine::Lerp(from, to, static_cast<float>(move) / kMoves));
        }
        Game().RunFrames();
        Lift();
        Settle();
        return true;
    }

    void Drop() override {
        switch (Platforms::Runtime::Settings->ActiveSettings.ClawTouchInput) {
            case Platforms::ClawTouchInput::Tap:
                Click(MiddleOfScreen());
                break;
            case Platforms::ClawTouchInput::DoubleTap:
                Click(MiddleOfScreen());
                // `Tap` skips the pause that `Click` keeps, so the second touch follows soon
                // enough to make a double tap.
                Tap(MiddleOfScreen());
                break;
            case Platforms::ClawTouchInput::Button:
                PressDropButton();
                break;
        }
    }

private:
    // Finds the button by its component among the enabled controls, and presses it with the usual
    // checks. Does nothing if there is none.
    void PressDropButton() {
        for (Engine::Selectable* control : Engine::Selectable::AllEnabled()) {
            if (control->Owner().Get<Mobile::ClawButton::ClawMachineButton>()) {
                Press(control);
                return;
            }
        }
    }

    void Click(Vec2 screen) override {
        Game().RunUntil([this] { return Game().Seconds() - _lastLift >= kPauseBetweenTaps; });
        Tap(screen);
    }

    void Tap(Vec2 screen) {
        InputFeed::BeginTouch(kFinger, screen);
        Lift();
        Settle();
    }

    void Scroll(Vec2 screen, int direction) override {
        constexpr double kCoastSeconds = 0.5;
        Swipe(screen, Vec2(0, direction) * kSwipeLength);
        // Gives the content time to glide to rest before the caller measures its position again.
        Game().RunSeconds(kCoastSeconds);
    }

    // Moves half the offset, then all of it, a frame apart: a step to the right passes 80 and ends
    // at 160.
    void Swipe(Vec2 from, Vec2 offset) {
        InputFeed::BeginTouch(kFinger, from);
        for (const float share : {0.5f, 1.0f}) {
            Game().RunFrames();
            InputFeed::MoveTouch(kFinger, from + offset * share);
        }
        Game().RunFrames();
        Lift();
        Settle();
    }

    // Touches are ended only here, which keeps the time of the last lift right.
    void Lift() {
        InputFeed::EndTouch(kFinger);
        _lastLift = Game().Seconds();
    }

    bool _isSteering = false;
    // Starts one pause in the past, so that a first tap at second 0 need not wait: 0 + 0.55 is
    // already enough.
    double _lastLift = -kPauseBetweenTaps;
};

}  // namespace

std::unique_ptr<Hands> MakeTouchHands(Sandbox& sandbox) {
    return std::make_unique<TouchHands>(sandbox);
}

}  // namespace Playtest
