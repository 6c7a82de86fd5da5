#pragma once

#include <memory>

#include "engine/core/math.h"
#include "platforms/input/input_action_ids.h"
#include "playtest/harness/sandbox.h"

namespace Engine {
class Selectable;
}

namespace UI {
class ItemDeckDisplay;
}

namespace Playtest {

/// How the bot touches the game: one kind of device, fed the same events as a real one. Calls run the frames that the
/// gesture takes.
class Hands {
public:
    /// The kind that the sandbox's options ask for.
    static std::unique_ptr<Hands> For(Sandbox& sandbox);
    virtual ~Hands() = default;

    /// False, perhaps after trying, if the control is hidden, locked or out of this device's reach.
    bool Press(Engine::Selectable* control);
    /// Chooses a cell of a grid, on whichever page it lies. False if the grid takes no choice from this device now.
    virtual bool Pick(const UI::ItemDeckDisplay& grid, int cell) = 0;
    /// Clicks or taps a point of the screen. A gamepad cannot.
    virtual void Click(Engine::Vec2 /*screen*/) {}
    /// Presses and releases what is bound to the action. Fingers tap the middle of the screen instead.
    virtual void Trigger(Platforms::InputActionIds action) = 0;
    /// One tile on the map.
    virtual void Step(Engine::Vec2Int direction);
    /// Keeps pushing the claw left (-1) or right (1) until told 0. Runs no frames.
    virtual void Steer(int direction) = 0;
    virtual void Drop() { Trigger(Platforms::InputActionIds::DropClaw); }
    /// Puts a finger down on one point of the screen and slides it to another. False for any device but a finger.
    virtual bool Drag(Engine::Vec2 /*from*/, Engine::Vec2 /*to*/) { return false; }

protected:
    explicit Hands(Sandbox& sandbox) : _sandbox(sandbox) {}

    virtual bool Reach(Engine::Selectable& control) = 0;
    /// Runs frames until the game has seen, and answered, all input so far.
    void Settle() const;
    Sandbox& Game() const { return _sandbox; }

private:
    Sandbox& _sandbox;
};

/// A device that points at things, and scrolls them into view first.
class PointingHands : public Hands {
public:
    bool Pick(const UI::ItemDeckDisplay& grid, int cell) final;

protected:
    using Hands::Hands;

    bool Reach(Engine::Selectable& control) final;
    /// Moves what is at that point up (1) or down (-1) a little.
    virtual void Scroll(Engine::Vec2 screen, int direction) = 0;
};

std::unique_ptr<Hands> MakeMouseHands(Sandbox& sandbox);
std::unique_ptr<Hands> MakeGamepadHands(Sandbox& sandbox);
std::unique_ptr<Hands> MakeTouchHands(Sandbox& sandbox);

}  // namespace Playtest
