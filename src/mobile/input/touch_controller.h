#pragma once

#include "engine/scene/component.h"

namespace Mobile {

/// Tells what the player's finger is doing in this frame.
class TouchController final : public Engine::Component {
    REFLECT(TouchController, Engine::Component);

public:
    /// Null where there is no touch input.
    static inline TouchController* Instance = nullptr;

    bool TouchActive() const;
    bool SwipeActive() const;
    bool SwipeRelease() const;
    bool LeftSwipe() const;
    bool RightSwipe() const;
    bool UpSwipe() const;
    bool DownSwipe() const;
    bool PressDown() const;
    bool UiPressUp() const;
    bool PressUp() const;
    bool DoublePressUp() const;
    bool DoubleTapUp() const;
    bool ClawPressed() const;
    float TouchDuration() const;
    float ClampedMagnitude() const;
};

}  // namespace Mobile
