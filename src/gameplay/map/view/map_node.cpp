/*
 * Draws one map tile and turns presses on it into a tooltip or a walk. Init binds the node to a
 * floor and a position, and Data reads the tile from there each time, so later changes to the
 * floor show up at the next update. A press starts in OnPointerDown; OnPointerUp decides by place,
 * distance and time whether it was a request to walk. Release, exit and disabling all finish the
 * hover through EndHover.
 */
#include "gameplay/map/view/map_node.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/view/map_highlight_list.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/widgets/color_palette.h"

namespace Gameplay {

using Platforms::Runtime;

FIELDS(MapNode) {
    FIELD(RoomSprite).Required();
    FIELD(BackgroundSprite).Required();
    FIELD(HighlightList).Required();
    FIELD(_longPressDuration);
    FIELD(_dragDistance);
}

void MapNode::Init(Engine::Ref<Map> map, std::shared_ptr<const MapData> floor, Engine::Vec2Int position) {
    _map = map;
    _floor = std::move(floor);
    _position = position;
    const MapTileData& tile = Data();
    const bool showsWall = tile.Type == EMapTileType::Nothing && !tile.IsBorderTile;
    // TileIndex is meaningful only for walls, so other tiles and the border get no background.
    BackgroundSprite->Sprite = showsWall ? _floor->TileSet->Sprites.at(tile.TileIndex) : nullptr;
    HighlightList->Owner().SetActive(tile.Type == EMapTileType::Exit);
    // NextMapData is read for exits only, and an exit must have it by now.
    if (tile.Type == EMapTileType::Exit) {
        HighlightList->Init(tile.NextMapData->GetHighlights());
    }
    UpdateSprites();
}

const MapTileData& MapNode::Data() const {
    return _floor->Map[_position];
}

void MapNode::Update() {
    // Updates that come before Init have no tile to show.
    if (_floor) {
        UpdateSprites();
    }
}

void MapNode::UpdateSprites() const {
    const UI::EColorType tint = _hover ? UI::EColorType::ButtonHoverColor : UI::EColorType::ButtonForegroundColor;
    RoomSprite->Owner().SetActive(!Data().Completed);
    RoomSprite->Sprite = Data().GetSprite();
    RoomSprite->Color = Runtime::Configuration->UIColors->GetColor(tint);
}

void MapNode::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    const MapTileData& tile = Data();
    // Completed tiles and exits get no tooltip, though the press still tints them and can still
    // lead to a walk.
    if (!tile.Completed && tile.Type != EMapTileType::Exit) {
        Runtime::Instance->MouseToolTip->Show(tile.GetName(), tile.GetDescription(), true);
    }
    _hover = true;
    _pressStartTime = Engine::Time::RealNow();
}

void MapNode::OnPointerUp(const Engine::PointerEvent& event) {
    EndHover();
    const bool isStillHere = event.Hit && event.Hit->IsBelow(Owner());
    const bool wasDragged = glm::distance(event.Position, event.PressPosition) >= _dragDistance;
    // With the default limits, a press of 0.3 seconds that moves 5 pixels walks. One of exactly
    // 0.5 seconds, or one moved exactly 20 pixels, does not.
    if (isStillHere && !wasDragged && Engine::Time::RealNow() - _pressStartTime < _longPressDuration) {
        _map->TryMovePlayerTowardsNode(*this);
    }
}

void MapNode::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    EndHover();
}

void MapNode::OnDisable() {
    EndHover();
}

void MapNode::EndHover() {
    // Resetting the flag in the same step makes repeated calls harmless, and a node that was not
    // pressed leaves a tooltip shown by another alone. The runtime or its tooltip may be absent
    // when a node is disabled.
    if (std::exchange(_hover, false) && Runtime::Instance && Runtime::Instance->MouseToolTip) {
        Runtime::Instance->MouseToolTip->Hide();
    }
}

}  // namespace Gameplay
