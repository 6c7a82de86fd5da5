/*
 * Clicks and scrolls with the mouse, and turns actions into taps of the first keyboard key bound
 * to them. Paging, scrolling into view and the checks before a click come from `PointingHands`.
 */
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "playtest/bot/hands/hands.h"

namespace Playtest {
namespace {

using Engine::InputFeed;
using Platforms::InputActionIds;

// Gives `EKey::None` for an action that has no keyboard binding.
Engine::EKey KeyFor(InputActionIds action) {
    const auto binding = Engine::Input::FirstBinding(action, Engine::EControllerType::Keyboard);
    return binding ? binding->Key : Engine::EKey::None;
}

/// The mouse for the interface; the keyboard for the map and the claw.
class MouseHands final : public PointingHands {
public:
    explicit MouseHands(Sandbox& sandbox) : PointingHands(sandbox) {}

    void Trigger(InputActionIds action) override {
        InputFeed::TapKey(KeyFor(action));
        Settle();
    }

    // Both keys are set on every call, so a change from -1 to 1 releases the left key while
    // pressing the right, and 0 releases both.
    void Steer(int direction) override {
        InputFeed::SetKey(KeyFor(InputActionIds::UILeftButton), direction < 0);
        InputFeed::SetKey(KeyFor(InputActionIds::UIRightButton), direction > 0);
    }

private:
    void Click(Engine::Vec2 screen) override {
        InputFeed::MoveMouse(screen);
        // Lets the game notice the pointer at its new place before the button goes down.
        Settle();
        InputFeed::Click(screen);
        Settle();
    }

    void Scroll(Engine::Vec2 screen, int direction) override {
        InputFeed::MoveMouse(screen);
        // The wheel runs opposite to the content: moving it up (1) sends -1.
        InputFeed::Scroll({0.0f, -direction});
        Settle();
    }
};

}  // namespace

std::unique_ptr<Hands> MakeMouseHands(Sandbox& sandbox) {
    return std::make_unique<MouseHands>(sandbox);
}

}  // namespace Playtest
