/*
 * Solves a critically damped spring in closed form for each step, and the scalar version runs the
 * planar one along x.
 */
#include "engine/core/smoothing.h"

namespace Engine {

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds, float maxSpeed) {
    constexpr float kShortestTime = 0.0001f;
    // Keeps the stiffness finite when the time is zero or negative.
    smoothTime = std::max(smoothTime, kShortestTime);
    const float stiffness = 2.0f / smoothTime;
    // The speed is limited by pulling towards a nearer point.
    const Vec2 anchor = MoveTowards(current, target, maxSpeed * smoothTime);
    const Vec2 stretch = current - anchor;
    const Vec2 drift = (velocity + stiffness * stretch) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    const Vec2 next = anchor + (stretch + drift) * decay;
    // Positive once the step has passed the target: from 0 towards 10, reaching 11 gives 10 * 1,
    // so it lands on 10 at rest.
    if (glm::dot(target - current, next - target) > 0.0f) {
        velocity = {};
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    Vec2 planarVelocity(velocity, 0.0f);
    const Vec2 next = SmoothDamp({current, 0.0f}, {target, 0.0f}, planarVelocity, smoothTime, seconds, maxSpeed);
    velocity = planarVelocity.x;
    return next.x;
}

}  // namespace Engine
