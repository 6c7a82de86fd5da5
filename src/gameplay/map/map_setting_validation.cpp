#include <algorithm>
#include <stdexcept>

#include "engine/assets/loader.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/pathfinding.h"

namespace Gameplay {

namespace {

using Positions = std::vector<Engine::Vec2Int>;

constexpr int kFirstBossFloor = 2;
constexpr std::string_view kField = "MapTiles";

/// In scan order.
Positions Find(const Grid<EMapTileType>& layout, std::initializer_list<EMapTileType> types) {
    Positions positions = layout.Positions();
    std::erase_if(positions, [&](Engine::Vec2Int at) { return std::ranges::count(types, layout[at]) == 0; });
    return positions;
}

/// Whether the player can get there through any rooms but `closed`. Exits end a walk, as they do in play.
bool CanReach(const Grid<EMapTileType>& layout, Engine::Vec2Int target, const Positions& closed = {}) {
    Grid<MapTileData> tiles(layout.Size());
    for (const Engine::Vec2Int& at : layout.Positions()) {
        tiles[at].Init(std::ranges::count(closed, at) > 0 ? EMapTileType::Nothing : layout[at], at, nullptr);
    }
    Positions path;
    return Pathfinding(tiles).FindPath(Find(layout, {EMapTileType::Entrance}).front(), target, path);
}

void CheckWays(const Grid<EMapTileType>& layout, Engine::Validation& check) {
    check.Require(!Find(layout, {EMapTileType::Exit}).empty(), kField, "the floor has no exit");
    for (const Engine::Vec2Int& at : layout.Positions()) {
        const bool isOnRim = !layout.Contains(at - 1) || !layout.Contains(at + 1);
        const bool isWalkable = MapTileData{.Type = layout[at]}.CanBeWalked();
        check.Require(!isOnRim || layout[at] == EMapTileType::Nothing, kField, "the outer ring must be wall");
        check.Require(!isWalkable || CanReach(layout, at), kField, "a tile cannot be reached from the entrance");
    }
}

/// Exits are never locked, so only the walls can make the player face the bosses.
void CheckBosses(const Grid<EMapTileType>& layout, Engine::Validation& check) {
    const Positions bosses = Find(layout, {EMapTileType::Bossfight});
    if (bosses.size() != 2) {
        check.Error(kField, "a boss floor needs two boss tiles; the second is a corridor unless bosses are doubled");
        return;
    }
    check.Require(!CanReach(layout, bosses.back(), {bosses.front()}), kField,
                  "the boss further left, or lower in the same column, must be met first");
    for (const Engine::Vec2Int& exit : Find(layout, {EMapTileType::Exit})) {
        check.Require(!CanReach(layout, exit, {bosses.back()}), kField, "an exit can be reached without both bosses");
    }
}

}  // namespace

void MapSetting::Validate(Engine::Validation& check) const {
    Grid<EMapTileType> layout;
    try {
        layout = Layout();
    } catch (const std::invalid_argument& error) {
        check.Error(kField, error.what());
        return;
    }
    if (Find(layout, {EMapTileType::Entrance}).size() != 1) {
        check.Error(kField, "a floor needs exactly one entrance");
        return;
    }
    CheckWays(layout, check);
    if (MapType == EMapType::Bossfight) {
        CheckBosses(layout, check);
        const int firstFloor = FloorSpawnSetting.SpecificFloor ? FloorSpawnSetting.Floor : FloorSpawnSetting.MinFloor;
        check.Require(firstFloor >= kFirstBossFloor, "FloorSpawnSetting", "a run must not start on a boss floor");
    } else {
        check.Require(Find(layout, {EMapTileType::Bossfight}).empty(), kField, "only a boss floor may hold a boss");
    }
}

}  // namespace Gameplay
