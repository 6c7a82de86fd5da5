#pragma once

#include <limits>

#include "engine/core/math.h"

namespace Engine {

/// One step of `seconds` towards `target`, like a critically damped spring that takes about `smoothTime` to get there
/// and never overshoots. The caller keeps `velocity` between steps.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds,
                float maxSpeed = std::numeric_limits<float>::infinity());
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds,
                 float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace Engine
