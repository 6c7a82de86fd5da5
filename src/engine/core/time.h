#pragma once

#include <cstdint>

namespace Engine {

/// Seconds of scaled time in one physics step.
inline constexpr float kPhysicsStep = 0.02f;

/// The frame clocks. They only move when the frame loop moves them, so a test can run any amount of time at once.
namespace Time {

/// Scaled seconds since the last frame; `kPhysicsStep` inside a physics step.
float Delta();
float RealDelta();
/// Scaled seconds since start-up.
double Now();
double RealNow();
std::int64_t FrameCount();

/// 0 pauses: no physics steps, and scaled waits freeze. A change takes effect with the next frame.
float Scale();
void SetScale(float scale);

bool InPhysicsStep();
/// How far the frame lies between the last physics step and the next, from 0 to 1.
float PhysicsInterpolation();

// For the frame loop.
void BeginFrame(double realSeconds);
/// Enters the next physics step that is due; false, and out of any step, when none is.
bool AdvancePhysicsStep();
void Reset();

}  // namespace Time
}  // namespace Engine
