#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gameplay {

/// Runs waves of light along the sprites below its object, in their order.
class ChaseLights final : public Engine::Component {
    REFLECT(ChaseLights, Engine::Component);

    float BulbsPerSecond = 4.0f;
    float BulbsPerWave = 4.0f;
    float DimAlpha = 0.6f;

private:
    void OnCreate() override;
    void Update() override;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _bulbs;
    float _travelled = 0.0f;
};

}  // namespace Gameplay
