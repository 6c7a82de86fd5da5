#include "engine/core/time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

/// After a longer stall the game slows down, since catching up on physics would make the next frame longer still.
constexpr double kLongestFrame = 0.1;

struct Clock {
    double Delta = 0.0;
    double RealDelta = 0.0;
    double Now = 0.0;
    double RealNow = 0.0;
    double PhysicsBacklog = 0.0;
    std::int64_t Frame = 0;
    float Scale = 1.0f;
    bool InPhysicsStep = false;
} state;

}  // namespace

float Delta() {
    return state.InPhysicsStep ? kPhysicsStep : static_cast<float>(state.Delta);
}

float RealDelta() {
    return static_cast<float>(state.RealDelta);
}

double Now() {
    return state.Now;
}

double RealNow() {
    return state.RealNow;
}

std::int64_t FrameCount() {
    return state.Frame;
}

float Scale() {
    return state.Scale;
}

void SetScale(float scale) {
    state.Scale = std::max(0.0f, scale);
}

bool InPhysicsStep() {
    return state.InPhysicsStep;
}

float PhysicsInterpolation() {
    return std::min(1.0f, static_cast<float>(state.PhysicsBacklog / kPhysicsStep));
}

void BeginFrame(double realSeconds) {
    ++state.Frame;
    state.RealDelta = realSeconds;
    state.RealNow += realSeconds;
    state.Delta = std::min(realSeconds, kLongestFrame) * state.Scale;
    state.Now += state.Delta;
    state.PhysicsBacklog += state.Delta;
}

bool AdvancePhysicsStep() {
    state.InPhysicsStep = state.PhysicsBacklog >= kPhysicsStep;
    if (state.InPhysicsStep) {
        state.PhysicsBacklog -= kPhysicsStep;
    }
    return state.InPhysicsStep;
}

void Reset() {
    // The frame count runs on, so that "once per frame" marks left in static storage never match a later frame.
    state = Clock{.Frame = state.Frame + 1};
}

}  // namespace Engine::Time
