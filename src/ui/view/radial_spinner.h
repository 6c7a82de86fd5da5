#pragma once

namespace Engine {
class Image;
}

namespace UI {

/// Shows that the game is busy: a ring that turns while it fills and empties.
class RadialSpinner {
public:
    /// Call every frame. Answers how full the ring is, from 0 to 1.
    float Step(Engine::Image& ring, float degreesPerSecond);

private:
    float _previousValue = 0.0f;
};

}  // namespace UI
