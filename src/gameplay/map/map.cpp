/*
 * Shows the current floor as a grid of nodes and moves a figure over it until the player reaches a
 * tile that can be entered. DecideNextRoom opens the map, rebuilds it on first use or after a
 * floor change, and waits for _isChoosing to drop. Keys, buttons, swipes and the path task all go
 * through MovePlayerToTile, which only sets a target. MoveFigure brings the figure there frame by
 * frame and calls EnterRoom on arrival, and that updates the current tile and may end the choice.
 */
#include "gameplay/map/map.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/pathfinding.h"
#include "gameplay/map/view/map_fighter.h"
#include "gameplay/map/view/map_node.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "mobile/input/touch_controller.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/audio/music_player.h"
#include "platforms/input/input_action_ids.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/hud/map_ui.h"
#include "ui/widgets/exposed_button.h"
#include "utils/extension_methods.h"

namespace Gameplay {

namespace {

using Platforms::InputActionIds;
using Platforms::Runtime;

constexpr float kFigureSpeed = 10.0f;
constexpr float kArrivalDistance = 0.05f;
// At ten units a second the figure covers 1.5 units in this time, so a tile must be smaller than
// that for it to arrive before the next step is ordered.
constexpr float kSecondsPerStep = 0.15f;
constexpr float kLingerSeconds = 0.5f;

constexpr Engine::Vec2Int kLeft{-1, 0};
constexpr Engine::Vec2Int kRight{1, 0};
constexpr Engine::Vec2Int kUp{0, 1};
constexpr Engine::Vec2Int kDown{0, -1};

MapData& CurrentFloor() {
    return *Game::Instance->Data->MapData;
}

bool IsOrdered(UI::ExposedButton& button, InputActionIds action) {
    return button.Clicked(true, true) || Engine::Input::ActionDown(action);
}

// A horizontal swipe wins if a vertical one is reported too. Without a direction the result is
// empty.
std::optional<Engine::Vec2Int> SwipeDirection(const Mobile::TouchController& touch) {
    if (touch.LeftSwipe() || touch.RightSwipe()) {
        return touch.LeftSwipe() ? kLeft : kRight;
    }
    if (touch.UpSwipe() || touch.DownSwipe()) {
        return touch.UpSwipe() ? kUp : kDown;
    }
    return std::nullopt;
}

}  // namespace

FIELDS(Map) {
    FIELD(Scale);
    FIELD(Offset);
    FIELD(NodeTemplate).Required();
    FIELD(FighterTemplate).Required();
    FIELD(FighterParent).Required();
    FIELD(NodeContainer).Required();
    FIELD(MapButtonsParent).Required();
    FIELD(UpButton).Required();
    FIELD(DownButton).Required();
    FIELD(RightButton).Required();
    FIELD(LeftButton).Required();
    FIELD(MapRoot).Required();
    FIELD(MapBackgroundImage).Required();
    FIELD(Frame).Required();
    FIELD(FrameWidth);
    FIELD(NeededHeight);
    FIELD(_moveTimeIntervalCurve);
}

void Map::OnCreate() {
    // Kept because Init adds the offset to it for each floor; adding to the current position
    // instead would shift the picture further every time.
    _backgroundPosition = MapBackgroundImage->Owner().LocalPosition();
}

Engine::Task Map::DecideNextRoom() {
    Runtime::Instance->MusicPlayer->StartPlaylist(Runtime::Configuration->AudioSettings->MapPlaylist);
    // A path task left from an earlier choice must not go on giving orders in this one.
    StopMovement();
    Show(true);
    if (!_fighter || FloorChange) {
        Init();
    }
    // Reset only after the test above has used it, and before walking starts, because FollowPath
    // gives up while it is set.
    FloorChange = false;
    _isChoosing = true;
    co_await Engine::While([this] { return _isChoosing; });
    // Done while the map is still on screen, which then stays for another half second.
    Game::Instance->WarmUpRoom();
    co_await Engine::Seconds(kLingerSeconds);
    Show(false);
}

void Map::Show(bool show) const {
    MapRoot->SetActive(show);
    if (show) {
        Game::Instance->MapUI->Show();
    } else {
        Game::Instance->MapUI->Hide();
    }
}

void Map::Init() {
    const std::shared_ptr<const MapData> floor = Game::Instance->Data->MapData;
    // The outer ring of walls is not drawn: the floor's picture ends where it begins.
    MapBackgroundImage->Sprite = floor->TileSet->FloorSprite;
    // A floor of 9 by 7 tiles at scale 2 gets a picture of 14 by 10 units.
    MapBackgroundImage->Size = Scale * Engine::Vec2(floor->Map.Size() - 2);
    MapBackgroundImage->Owner().SetLocalPosition(_backgroundPosition + Scale * Offset);
    Frame->Size = MapBackgroundImage->Size + 2.0f * FrameWidth;

    Utils::ExtensionMethods::DestroyAllChildren(*NodeContainer);
    // Has to come before the nodes are placed, since MapToWorldPosition centres the floor by the
    // size of this grid.
    _nodes = Grid<Engine::Ref<MapNode>>(floor->Map.Size());
    for (const Engine::Vec2Int& position : _nodes.Positions()) {
        _nodes[position] = Engine::Instantiate(NodeTemplate, NodeContainer);
        _nodes[position]->Init(this, floor, position);
        _nodes[position]->Owner().SetLocalPosition(MapToWorldPosition(position));
    }

    Utils::ExtensionMethods::DestroyAllChildren(*FighterParent);
    _fighter = Engine::Instantiate(FighterTemplate, FighterParent);
    _fighter->Init(Game::Instance->Data->Fighter);
    // Target and current tile start out equal, so MoveFigure reports no arrival until an order is
    // given.
    _targetTilePosition = floor->CurrentMapPosition;
    _fighter->Owner().SetLocalPosition(MapToWorldPosition(_targetTilePosition));
}

void Map::Update() {
    MapButtonsParent->SetActive(Runtime::Settings->ActiveSettings.ShowMouseInputs == Platforms::OnOff::On);
    FitToView();
    if (!_isChoosing) {
        return;
    }
    // A popup blocks new orders only; a figure already under way still finishes its move.
    if (!Game::Instance->IsPopupShown(true)) {
        HandleKeysAndButtons();
        HandleSwipes();
    }
    MoveFigure();
}

void Map::FitToView() const {
    // The camera keeps its width, so on a very wide screen it is the height that runs out.
    const float viewHeight = 2.0f * Game::Instance->Camera->OrthographicSize;
    // A view 8 units high with 10 needed gives a scale of 0.8. The limit of 1 keeps a taller view
    // from enlarging the map.
    MapRoot->SetLocalScale(Engine::Vec2(std::min(1.0f, viewHeight / NeededHeight)));
}

void Map::HandleKeysAndButtons() {
    const Engine::Vec2Int here = CurrentFloor().CurrentMapPosition;
    if (IsOrdered(*LeftButton, InputActionIds::UILeftButton)) {
        MovePlayerToTile(here + kLeft);
    } else if (IsOrdered(*RightButton, InputActionIds::UIRightButton)) {
        MovePlayerToTile(here + kRight);
    } else if (IsOrdered(*UpButton, InputActionIds::UIUpButton)) {
        MovePlayerToTile(here + kUp);
    } else if (IsOrdered(*DownButton, InputActionIds::UIDownButton)) {
        MovePlayerToTile(here + kDown);
    }
}

void Map::HandleSwipes() {
    const Mobile::TouchController* touch = Mobile::TouchController::Instance;
    if (!touch || !touch->SwipeActive()) {
        return;
    }
    // A held swipe repeats its step. The curve turns the time it has been held into the pause
    // since the last accepted move.
    const bool isStepDue =
        Engine::Time::Now() >= _lastPlayerMovement + _moveTimeIntervalCurve.Evaluate(touch->TouchDuration());
    const std::optional<Engine::Vec2Int> direction = SwipeDirection(*touch);
    if (isStepDue && direction) {
        // The swipe takes over from a path, whose next step would otherwise replace the target.
        StopMovement();
        MovePlayerToTile(CurrentFloor().CurrentMapPosition + *direction);
    }
}

void Map::MovePlayerToTile(Engine::Vec2Int position) {
    // The bounds come first because the grid does not check its index. A refused order leaves the
    // old target and the step timer as they were.
    if (CurrentFloor().IsInBounds(position) && CurrentFloor().Map[position].CanBeWalked()) {
        _targetTilePosition = position;
        _lastPlayerMovement = Engine::Time::Now();
    }
}

void Map::MoveFigure() {
    Engine::SceneObject& figure = _fighter->Owner();
    const Engine::Vec2 target = MapToWorldPosition(_targetTilePosition);
    figure.SetLocalPosition(Engine::MoveTowards(figure.LocalPosition(), target, kFigureSpeed * Engine::Time::Delta()));
    const bool hasArrived = glm::distance(figure.LocalPosition(), target) < kArrivalDistance;
    // The second test makes an arrival count once; without it, a figure at rest would enter its
    // own tile again every frame.
    if (hasArrived && _targetTilePosition != CurrentFloor().CurrentMapPosition) {
        EnterRoom(CurrentFloor().Map[_targetTilePosition]);
    }
}

void Map::EnterRoom(const MapTileData& tile) {
    // Once a choice has been made, a further arrival must not change the current tile.
    if (!_isChoosing) {
        return;
    }
    const Platforms::AudioSettings& sounds = *Runtime::Configuration->AudioSettings;
    CurrentFloor().SetCurrenTile(tile);
    Platforms::AudioSystem::PlaySoundEffect(sounds.MapMoveSound, _fighter->Owner().Position());
    // A tile that can be walked on but not entered becomes the current one and leaves the choice
    // open, so a path can continue across it.
    _isChoosing = !tile.CanBeEntered();
    if (tile.Type == EMapTileType::Exit) {
        Platforms::AudioSystem::PlaySoundEffect(sounds.MapEnterDoorSound, _fighter->Owner().Position());
        FloorChange = true;
        NextMap = tile.NextMapData;
    }
}

void Map::TryMovePlayerTowardsNode(const MapNode& node) {
    const Mobile::TouchController* touch = Mobile::TouchController::Instance;
    // The release is included so that the click which ends a swipe does not also send the figure
    // to the node under it.
    const bool isSwiping = touch && (touch->SwipeActive() || touch->SwipeRelease());
    const std::optional<Engine::Vec2Int> target = TryGetPositionOfNode(node);
    if (!_isChoosing || isSwiping || !target || !node.Data().CanBeWalked()) {
        return;
    }
    std::vector<Engine::Vec2Int> path;
    // The path starts from the last tile reached, not from wherever the figure is between two
    // tiles.
    Pathfinding(CurrentFloor().Map).FindPath(CurrentFloor().CurrentMapPosition, *target, path);
    StopMovement();
    _pathRoutine = StartTask(FollowPath(std::move(path), Game::Instance->Data->MapData));
}

// Both arguments are taken by value, since the task outlives the call that started it. The shared
// pointer also keeps the old floor alive, so comparing it with the current one stays meaningful.
Engine::Task Map::FollowPath(std::vector<Engine::Vec2Int> path, std::shared_ptr<MapData> map) {
    for (const Engine::Vec2Int& position : path) {
        // Checked before every step, as a room may have been entered or the floor replaced during
        // the wait.
        if (!_isChoosing || FloorChange) {
            co_return;
        }
        if (map != Game::Instance->Data->MapData) {
            Engine::Log::Info("Map Change Detected");
            co_return;
        }
        MovePlayerToTile(position);
        co_await Engine::Seconds(kSecondsPerStep);
    }
}

// Ends the series of orders only; the figure still glides to the last target it was given.
void Map::StopMovement() {
    _pathRoutine.Stop();
}

Engine::Vec2 Map::MapToWorldPosition(Engine::Vec2Int position) const {
    // The half moves from a tile's corner to its centre. On a 9 by 7 floor at scale 2 without
    // offset, tile (4, 3) lies at (0, 0) and tile (5, 3) at (2, 0). Callers use the result as a
    // local position.
    return Offset + Scale * (Engine::Vec2(position) + 0.5f - Engine::Vec2(_nodes.Size()) * 0.5f);
}

std::optional<Engine::Vec2Int> Map::TryGetPositionOfNode(const MapNode& node) const {
    const Engine::Vec2Int position = node.Data().Position;
    // Comparing the node itself rejects one that carries a valid position but is not in the
    // present grid, such as a node of an earlier floor.
    return _nodes.Contains(position) && _nodes[position].Get() == &node ? std::optional(position) : std::nullopt;
}

}  // namespace Gameplay
