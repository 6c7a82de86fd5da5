#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/math.h"

namespace Kest {

struct VectorExtentions {
    using Vec3 = Engine::Vec3;

    static Vec3 FlatX(Vec3 v) { return v * Vec3(0.0f, 1.0f, 1.0f); }
    static Vec3 FlatY(Vec3 v) { return v * Vec3(1.0f, 0.0f, 1.0f); }
    static Vec3 FlatZ(Vec3 v) { return v * Vec3(1.0f, 1.0f, 0.0f); }
    static Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
    static Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
    /// Degrees; positive when the turn is counter-clockwise about `up`.
    static float SignedAngleFromDirection(Vec3 from, Vec3 to, Vec3 up);
    static float SignedAngleFromPosition(Vec3 reference, Vec3 from, Vec3 to, Vec3 up) {
        return SignedAngleFromDirection(from - reference, to - reference, up);
    }
};

struct QuaternionExtensions {
    static glm::quat GetNormalized(const glm::quat& q) { return q / Magnitude(q); }
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a + b; }
    static glm::quat Scale(const glm::quat& q, float multiplier) { return q * multiplier; }
    static float Magnitude(const glm::quat& q) { return glm::length(Engine::Vec4(q.x, q.y, q.z, q.w)); }
};

struct MatrixExtensions {
    static Engine::Vec3 ExtractScale(const glm::mat4& m) {
        return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
    }
    /// Looks along the third column, with the second as up.
    static glm::quat ExtractRotation(const glm::mat4& m);
    static Engine::Vec3 ExtractPosition(const glm::mat4& m) { return m[3]; }
};

}  // namespace Kest
