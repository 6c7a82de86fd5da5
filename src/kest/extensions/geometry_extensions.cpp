#include "kest/extensions/geometry_extensions.h"

#include <glm/gtc/quaternion.hpp>

namespace Kest {

float VectorExtentions::SignedAngleFromDirection(Vec3 from, Vec3 to, Vec3 up) {
    constexpr float kTooShort = 1e-15f;
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < kTooShort) {
        return 0.0f;
    }
    const float angle = std::acos(Engine::Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * Engine::kRadiansToDegrees;
    return glm::dot(up, glm::cross(from, to)) > 0.0f ? angle : -angle;
}

glm::quat MatrixExtensions::ExtractRotation(const glm::mat4& m) {
    return glm::quatLookAtLH(glm::normalize(Engine::Vec3(m[2])), Engine::Vec3(m[1]));
}

}  // namespace Kest
