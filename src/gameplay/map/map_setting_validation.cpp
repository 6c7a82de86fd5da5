/*
 * Checks that a floor template can be played from entrance to exit. Validate first makes sure that
 * the drawing parses and has one entrance, since the later checks build on both. The walking
 * checks then run the game's own Pathfinding over a trial grid without rooms. Boss floors get
 * further checks, in which a boss tile is walled up to see what it blocks.
 */
#include <algorithm>
#include <optional>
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
Positions Find(const Grid<EMapTileType>& layout, EMapTileType type) {
    // The order matters to CheckBosses, which takes the front as the boss to be met first.
    Positions positions = layout.Positions();
    std::erase_if(positions, [&](Engine::Vec2Int at) { return layout[at] != type; });
    return positions;
}

/// The floor with all its rooms done, except that `closed` is walled up. Exits end a walk, as they do in play.
Grid<MapTileData> TilesOf(const Grid<EMapTileType>& layout, std::optional<Engine::Vec2Int> closed = {}) {
    Grid<MapTileData> tiles(layout.Size());
    for (const Engine::Vec2Int& at : layout.Positions()) {
        // Without a room, CanBeEntered holds for exits alone, so no other tile counts as an
        // unfinished room. An empty `closed` equals no position, and then nothing is walled up.
        tiles[at].Init(closed == at ? EMapTileType::Nothing : layout[at], at, nullptr);
    }
    return tiles;
}

bool CanWalk(const Grid<MapTileData>& tiles, Engine::Vec2Int start, Engine::Vec2Int target) {
    Positions path;
    return Pathfinding(tiles).FindPath(start, target, path);
}

void CheckWays(const Grid<EMapTileType>& layout, Engine::Vec2Int entrance, Engine::Validation& check) {
    const Grid<MapTileData> tiles = TilesOf(layout);
    for (const MapTileData& tile : tiles) {
        // Shifting by 1 moves both coordinates, so these two tests find all four edges.
        const bool isOnRim = !tiles.Contains(tile.Position - 1) || !tiles.Contains(tile.Position + 1);
        check.Require(!isOnRim || tile.Type == EMapTileType::Nothing, kField, "the outer ring must be wall");
        // Walls, abysses and the entrance itself cannot be walked on and are exempt.
        check.Require(!tile.CanBeWalked() || CanWalk(tiles, entrance, tile.Position), kField,
                      "a tile cannot be reached from the entrance");
    }
    const Positions exits = Find(layout, EMapTileType::Exit);
    check.Require(!exits.empty(), kField, "the floor has no exit");
    // There is no way back over the entrance, so each first step must be a way out.
    for (const Engine::Vec2Int& step : Pathfinding(tiles).GetNeighbors(entrance)) {
        const auto isInReach = [&](Engine::Vec2Int exit) { return CanWalk(tiles, step, exit); };
        // Neighbors may be walls, which are skipped; from each walkable one, a single exit in
        // reach is enough.
        check.Require(!tiles[step].CanBeWalked() || std::ranges::any_of(exits, isInReach), kField,
                      "a way out of the entrance leads to no exit");
    }
}

/// Exits are never locked, so only the walls can make the player face the bosses.
void CheckBosses(const Grid<EMapTileType>& layout, Engine::Vec2Int entrance, Engine::Validation& check) {
    const Positions bosses = Find(layout, EMapTileType::Bossfight);
    // The checks below take front and back as two different bosses, so any other number has to
    // stop here.
    if (bosses.size() != 2) {
        check.Error(kField, "a boss floor needs two boss tiles; the second is a corridor unless bosses are doubled");
        return;
    }
    // If the second boss is out of reach with the first walled up, every way to it passes the
    // first. This matches TilePlacer, which keeps the first boss in scan order when bosses are not
    // doubled.
    check.Require(!CanWalk(TilesOf(layout, bosses.front()), entrance, bosses.back()), kField,
                  "the boss further left, or lower in the same column, must be met first");
    for (const Engine::Vec2Int& exit : Find(layout, EMapTileType::Exit)) {
        // With the previous check this forms a chain: an exit needs the second boss, and the
        // second needs the first.
        check.Require(!CanWalk(TilesOf(layout, bosses.back()), entrance, exit), kField,
                      "an exit can be reached without both bosses");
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
    const Positions entrances = Find(layout, EMapTileType::Entrance);
    // Later checks start their walks at the entrance, so without exactly one they would have no
    // clear start.
    if (entrances.size() != 1) {
        check.Error(kField, "a floor needs exactly one entrance");
        return;
    }
    CheckWays(layout, entrances.front(), check);
    if (MapType == EMapType::Bossfight) {
        CheckBosses(layout, entrances.front(), check);
        // A template tied to one floor is judged by that floor, others by their lowest: a MinFloor
        // of 1 fails, 2 passes.
        const int firstFloor = FloorSpawnSetting.SpecificFloor ? FloorSpawnSetting.Floor : FloorSpawnSetting.MinFloor;
        check.Require(firstFloor >= kFirstBossFloor, "FloorSpawnSetting", "a run must not start on a boss floor");
    } else {
        check.Require(Find(layout, EMapTileType::Bossfight).empty(), kField, "only a boss floor may hold a boss");
    }
}

}  // namespace Gameplay
