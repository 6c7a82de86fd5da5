#pragma once

namespace UI {
class ExposedButton;
}

namespace Gameplay {

/// How hard the player pushes a claw each way, from 0 to 1. Both ways can be pushed at once.
struct Steering {
    float Right = 0.0f;
    float Left = 0.0f;

    /// From the stick, the keys and the two on-screen buttons.
    static Steering FromButtons(const UI::ExposedButton& left, const UI::ExposedButton& right);
    /// From a swipe; nothing without a touch screen, or while a finger drags the claw itself.
    static Steering FromTouch();

    template <class Steerable>
    void ApplyTo(Steerable& claw) const {
        if (Right > 0.0f) {
            claw.MoveRight(Right);
        }
        if (Left > 0.0f) {
            claw.MoveLeft(Left);
        }
    }
};

}  // namespace Gameplay
