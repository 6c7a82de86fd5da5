#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/map/map_tile_data.h"
#include "ui/hud/tooltip_source.h"

namespace Engine {
class Image;
}

namespace Gameplay {

/// One icon on an exit's sign; it explains itself under the pointer.
class MapHighlightItem final : public UI::TooltipSource {
    REFLECT(MapHighlightItem, Engine::Component);

public:
    Engine::Ref<Engine::Image> Image;

    void Init(MapHighlight highlight);

    void GetTooltip(std::string& title, std::string& description) const override;

private:
    MapHighlight _highlight;
};

/// The sign on an exit that shows what the floor behind it holds.
class MapHighlightList final : public Engine::Component {
    REFLECT(MapHighlightList, Engine::Component);

public:
    Engine::Ref<MapHighlightItem> ItemTemplate;
    Engine::Ref<Engine::SceneObject> ListParent;

    void Init(const std::vector<MapHighlight>& highlights) const;
};

}  // namespace Gameplay
