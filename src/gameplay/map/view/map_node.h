#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gameplay {

class Map;
class MapData;
class MapHighlightList;
class MapTileData;

/// Shows one tile of the floor. A short press walks there; a long one only explains it.
class MapNode final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(MapNode, Engine::Component);

public:
    Engine::Ref<Engine::SpriteRenderer> RoomSprite;
    Engine::Ref<Engine::SpriteRenderer> BackgroundSprite;
    Engine::Ref<MapHighlightList> HighlightList;

    void Init(Engine::Ref<Map> map, std::shared_ptr<const MapData> floor, Engine::Vec2Int position);
    const MapTileData& Data() const;
    void UpdateSprites() const;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    void EndHover();

    float _longPressDuration = 0.5f;
    float _dragDistance = 20.0f;  ///< Screen pixels from which a press counts as a drag.
    Engine::Ref<Map> _map;
    std::shared_ptr<const MapData> _floor;
    Engine::Vec2Int _position{0, 0};
    bool _hover = false;
    double _pressStartTime = 0.0;
};

}  // namespace Gameplay
