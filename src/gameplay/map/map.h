#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "gameplay/map/grid.h"

namespace Engine {
class SpriteRenderer;
}

namespace UI {
class ExposedButton;
}

namespace Gameplay {

class MapData;
class MapFighter;
class MapNode;
class MapTileData;

/// Shows the floor between rooms, and lets the player walk to the next one by key, button, swipe or click.
class Map final : public Engine::Component {
    REFLECT(Map, Engine::Component);

public:
    /// The size of a tile in world units. From 1.5 up, the figure cannot keep the pace of a walk along a path.
    float Scale = 1.0f;
    Engine::Vec2 Offset{0.0f};
    Engine::Ref<MapNode> NodeTemplate;
    Engine::Ref<MapFighter> FighterTemplate;
    Engine::Ref<Engine::SceneObject> FighterParent;
    Engine::Ref<Engine::SceneObject> NodeContainer;
    Engine::Ref<Engine::SceneObject> MapButtonsParent;
    Engine::Ref<UI::ExposedButton> UpButton;
    Engine::Ref<UI::ExposedButton> DownButton;
    Engine::Ref<UI::ExposedButton> RightButton;
    Engine::Ref<UI::ExposedButton> LeftButton;
    Engine::Ref<Engine::SceneObject> MapRoot;  ///< Active exactly while the map is shown.
    Engine::Ref<Engine::SpriteRenderer> MapBackgroundImage;
    Engine::Ref<Engine::SpriteRenderer> Frame;  ///< Below the floor's picture, and stretched to go round it.
    float FrameWidth = 0.0f;
    float NeededHeight = 1.0f;  ///< In world units; the map shrinks when the camera shows less.

    /// Set, with the floor to go to, by an exit or by playing on after the last boss. The room loop makes the change.
    bool FloorChange = false;
    std::shared_ptr<MapData> NextMap;

    /// Shows the map, and ends once the player has stepped into a room or an exit, which is then the current tile.
    Engine::Task DecideNextRoom();
    /// Builds the view of the run's current floor.
    void Init();
    /// Whether the map is shown and takes orders.
    bool IsChoosing() const { return _isChoosing; }
    Engine::Ref<MapFighter> Fighter() const { return _fighter; }

    /// Sends the figure straight to a tile, unless that cannot be walked on.
    void MovePlayerToTile(Engine::Vec2Int position);
    /// Walks to the tile, or as near as possible, without passing through any other room.
    void TryMovePlayerTowardsNode(const MapNode& node);
    void StopMovement();
    /// The figure has arrived on `tile`.
    void EnterRoom(const MapTileData& tile);

    Engine::Vec2 MapToWorldPosition(Engine::Vec2Int position) const;
    std::optional<Engine::Vec2Int> TryGetPositionOfNode(const MapNode& node) const;

protected:
    void OnCreate() override;

private:
    void Update() override;
    void Show(bool show) const;
    void FitToView() const;
    void HandleKeysAndButtons();
    void HandleSwipes();
    void MoveFigure();
    Engine::Task FollowPath(std::vector<Engine::Vec2Int> path, std::shared_ptr<MapData> map);

    Engine::Curve _moveTimeIntervalCurve;  ///< Seconds between the steps of a held swipe, by how long it has been held.
    double _lastPlayerMovement = 0.0;
    bool _isChoosing = false;
    Engine::Ref<MapFighter> _fighter;
    Grid<Engine::Ref<MapNode>> _nodes;
    Engine::Vec2Int _targetTilePosition{0, 0};
    Engine::Vec2 _backgroundPosition{0.0f};
    Engine::TaskHandle _pathRoutine;
};

}  // namespace Gameplay
