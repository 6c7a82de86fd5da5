/*
 * Declares the component for the player's map figure, which shares ownership of the fighter's
 * data. Until Init supplies that data, updates leave the sprite alone.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gameplay {

class FighterData;

/// The player's figure on the map.
class MapFighter final : public Engine::Component {
    REFLECT(MapFighter, Engine::Component);

public:
    Engine::Ref<Engine::SpriteRenderer> FighterSprite;

    void Init(std::shared_ptr<const FighterData> data);

private:
    void Update() override;

    std::shared_ptr<const FighterData> _data;
};

}  // namespace Gameplay
