#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Kest {

/// An axis-aligned box.
struct Bounds {
    Engine::Vec3 Min{0.0f};
    Engine::Vec3 Max{0.0f};

    static Bounds At(Engine::Vec3 point) { return {point, point}; }
    void Encapsulate(const Bounds& other) { *this = {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool operator==(const Bounds&) const = default;
};

/// The points of a mesh. Only data: the engine draws no meshes.
class MeshFilter final : public Engine::Component {
    REFLECT(MeshFilter, Engine::Component);

    std::vector<Engine::Vec3> Vertices;
};

/// A solid's collision rules. Only data: the engine simulates two dimensions.
class Collider3D final : public Engine::Component {
    REFLECT(Collider3D, Engine::Component);

    void IgnoreCollision(Collider3D& other);
    bool Ignores(const Collider3D& other) const;

private:
    std::vector<Engine::Ref<Collider3D>> _ignored;
};

}  // namespace Kest
