#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/layers.h"

namespace Engine {

/// How a surface rubs and bounces. Two surfaces meet with the geometric mean of their frictions and the larger bounce.
class PhysicsMaterial final : public Asset {
    REFLECT(PhysicsMaterial, Asset);

    float Friction = 0.4f;
    float Bounciness = 0.0f;  ///< From 0 to 1.
};

/// Every layer of `Layers` passes through every layer of `Through`, and the other way round.
struct PassThroughRule {
    REFLECT_STRUCT(PassThroughRule);

    LayerMask Layers;
    LayerMask Through;
};

/// The collision matrix, written as its exceptions: all other pairs of layers collide.
class PhysicsSettings final : public Asset {
    REFLECT(PhysicsSettings, Asset);

    std::vector<PassThroughRule> PassThrough;
};

}  // namespace Engine
