/*
 * Number, angle and vector helpers, plus building and inverting 2D transforms. Degenerate input
 * such as NaN, an empty range or a flat transform gets a fixed result where a plain formula would
 * break down.
 */
#include "engine/core/math.h"

namespace Engine {

int ToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Converting a double outside the range of `int` is undefined, so it is clamped first.
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

float InverseLerp(float from, float to, float value) {
    // The range may run backwards: 7 between 10 and 0 gives 0.3.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return target > current ? current + maxStep : current - maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // With a negative `maxStep` the first test misses a distance of 0, which would then be divided
    // by.
    if (distance <= maxStep || distance == 0.0f) {
        return target;
    }
    return current + (target - current) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Rounding down also wraps negative values: -90 in 360 gives -90 + 360 = 270. The clamp
    // catches rounding errors.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // The shorter way round: from 10 to 350 is a turn of 340, returned as -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    // The tolerance scales with the values, so only 0 itself is close to 0.
    return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2(0.0f);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From(Vec2(0.0f), degrees, Vec2(1.0f)).Direction(vector);
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.0f) {
        return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
    }
    const float cos = std::cos(degrees * kDegreesToRadians);
    const float sin = std::sin(degrees * kDegreesToRadians);
    // Scale applies before rotation: 90 degrees with scale (2, 3) gives axes of about (0, 2) and
    // (-3, 0).
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0.0f) {
        return {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
    }
    Affine inverse{Vec2(AxisY.y, -AxisX.y) / determinant, Vec2(-AxisY.x, AxisX.x) / determinant, Vec2(0.0f)};
    // Needs the inverted axes, so it follows them.
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

}  // namespace Engine
