#pragma once

#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace Mobile {

/// Fades a touch control in and out, by one fixed step a frame, whatever the game speed.
class AlphaFollower {
public:
    void Step(Engine::CanvasGroup& group, bool shown) {
        constexpr float kSmoothTime = 0.1f;
        constexpr float kMaxSpeed = 100.0f;
        group.Alpha = Engine::SmoothDamp(group.Alpha, shown ? 1.0f : 0.0f, _canvasAlphaVelocity, kSmoothTime,
                                         Engine::kPhysicsStep, kMaxSpeed);
    }

private:
    float _canvasAlphaVelocity = 0.0f;
};

}  // namespace Mobile
