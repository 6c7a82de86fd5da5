#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;

/// Truncates toward zero. NaN gives 0; values beyond the range give the nearest limit.
int ToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Unlike `std::clamp`, defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Lands exactly on `target` once it is within `maxStep`.
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

/// Unit length, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// Turned counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);
/// Degrees counter-clockwise from the x axis.
float AngleOf(Vec2 direction);

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& r) const {
        return Min.x < r.Max.x && r.Min.x < Max.x && Min.y < r.Max.y && r.Min.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by the images of the two axes and of the origin.
struct Affine {
    Vec2 AxisX{1.0f, 0.0f};
    Vec2 AxisY{0.0f, 1.0f};
    Vec2 Origin{0.0f};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {AxisX.x * v.x + AxisY.x * v.y, AxisX.y * v.x + AxisY.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Direction(p) + Origin; }
    float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }
    /// A map that flattens space has no inverse; its stand-in sends everything to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), Point(inner.Origin)};
    }
};

}  // namespace Engine
