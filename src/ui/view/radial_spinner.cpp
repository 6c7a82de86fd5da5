/*
 * Drives a busy ring from the clock, with a sine wave for its fill and a steady turn for its
 * rotation.
 */
#include "ui/view/radial_spinner.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace UI {

float RadialSpinner::Step(Engine::Image& ring, float degreesPerSecond) {
    const auto time = static_cast<float>(Engine::Time::Now());
    // Moves the sine's range from -1..1 to 0..1.
    const float value = std::sin(time) * 0.5f + 0.5f;
    ring.Owner().SetLocalRotation(time * degreesPerSecond);
    // Must come before `_previousValue` is overwritten: a growing value fills clockwise, a falling
    // one counter-clockwise.
    ring.Fill = value > _previousValue ? Engine::EFill::Clockwise : Engine::EFill::CounterClockwise;
    ring.FillAmount = _previousValue = value;
    return value;
}

}  // namespace UI
