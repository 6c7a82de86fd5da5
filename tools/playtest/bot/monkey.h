#pragma once

#include "engine/core/random.h"
#include "playtest/harness/sandbox.h"

namespace Playtest {

/// Does to the game whatever a device or a desktop can do to it, at random.
class Monkey {
public:
    explicit Monkey(Sandbox& sandbox) : _sandbox(sandbox), _chance(-sandbox.Seed()) {}

    /// Leaves nothing held, and the window focused.
    void RampageFor(double seconds);

private:
    void PressKey();
    void UseGamepad();
    void Point(Engine::Vec2 screen);
    void PointAtControl();
    void Drag();
    void DisturbWindow();
    void LetGo();
    Engine::Vec2 AnyPoint();

    Sandbox& _sandbox;
    Engine::Random _chance;
};

}  // namespace Playtest
