/*
 * Turns a floor template into a playable floor and chooses the templates behind its exits.
 * GenerateMap lays out the grid, lets one TilePlacer fill it tile by tile, then makes a second
 * pass for what depends on the finished grid. The placer's lists of rooms, enemies, bosses and
 * exits feed each later choice, so the order of tiles and of random draws is part of the result.
 * GenerateExitNodes comes afterwards, because it needs the templates and seeds that the placer
 * stored in the exit tiles.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/map_tile_system.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;
using Utils::ArrayUtils;

constexpr int kFloorsPerBoss = 3;
// Boss floors are those where the floor modulo 3 is 2: floors 2, 5, 8 and so on.
constexpr int kFirstBossFloor = 2;
// As boss floors go 2, 5, 8, floor 8 is the first that can hold two bosses by that rhythm.
constexpr int kFirstDoubleBossFloor = 6;

/// How likely a fight floor and a rest floor are after a floor of some type.
struct Succession {
    EMapType After;
    float Fight;
    float Rest;
};

// These are weights against each other, not shares: the last row adds up to 1.3. A rest floor has
// weight 0 after a rest floor.
constexpr std::array<Succession, 3> kSuccessions{{
    {EMapType::Fight, 0.2f, 0.8f},
    {EMapType::Rest, 1.0f, 0.0f},
    {EMapType::Bossfight, 0.3f, 1.0f},
}};

/// The settings that pass the first of `filters` that any passes.
template <typename Setting>
std::vector<const Setting*> FirstMatches(const std::vector<const Setting*>& settings,
                                         std::initializer_list<std::function<bool(const Setting*)>> filters) {
    // Stays empty until a filter matches, so settings from two filters never mix. If none matches,
    // the caller gets an empty list.
    std::vector<const Setting*> matches;
    for (const auto& filter : filters) {
        std::ranges::copy_if(settings, std::back_inserter(matches), filter);
        if (!matches.empty()) {
            break;
        }
    }
    return matches;
}

/// Fills the tiles of one floor in scan order, remembering what it has placed so that the floor stays varied.
class TilePlacer {
public:
    // Needs a running game, whose data it refers to rather than copies. The bosses to ignore seed
    // the floor's own list, so both kinds count alike when enemies are drawn.
    TilePlacer(MapData& map, Engine::Random& random, const std::vector<std::string>& bossesToIgnore)
        : _map(map), _random(random), _run(*Game::Instance->Data), _bossesOnFloor(bossesToIgnore) {
        _doubleBosses = map.Floor >= kFirstDoubleBossFloor &&
                        (_run.Difficulty.DoubleBosses || Game::HasSpecialPerk(ESpecialPerkEffect::DoubleBosses));
    }

    void Place(Engine::Vec2Int position, EMapTileType type) {
        // This swap comes before the room is drawn, so that the room fits the new type.
        if (type == EMapTileType::FortuneTeller && _run.MadeFortuneTokenDecision && !_run.HasFortuneTokens) {
            type = EMapTileType::MysteryClawMachine;
        }
        const RoomSetting* room = _map.GetRandomRoom(_random, type, _rooms);
        // Without doubled bosses, the first boss tile in scan order keeps its fight and a later
        // one becomes a corridor. The room is dropped before it can enter the list of placed
        // rooms, where it would affect later draws.
        if (room && room->RoomType == EMapTileType::Bossfight && !_map.SpawnedBosses.empty() && !_doubleBosses) {
            room = nullptr;
            type = EMapTileType::Empty;
        }
        if (room) {
            _rooms.push_back(room);
        }
        if (type == EMapTileType::Exit) {
            PlaceExit(position);
        } else {
            PlaceRoom(position, type, room);
        }
    }

private:
    void PlaceExit(Engine::Vec2Int position) {
        const int nextFloor = _map.Floor + 1;
        // The list still lacks this exit during the call, so GetNextMap sees just the exits placed
        // earlier on this floor.
        _exits.push_back(MapData::GetNextMap(_map.Setting, _exits, nextFloor, _random));
        // The seed is drawn now but used later, so the next floor can be built at another time
        // without disturbing this floor's draws.
        _map.Map[position].InitExitNode(position, _exits.back(), ArrayUtils::RandomSeed(_random), nextFloor);
    }

    void PlaceRoom(Engine::Vec2Int position, EMapTileType type, const RoomSetting* room) {
        MapTileData& tile = _map.Map[position];
        tile.Init(type, position, room);
        tile.GenerateEnemies(_random, _enemies, _run.FoughtBosses, _bossesOnFloor);
        if (type != EMapTileType::Bossfight) {
            return;
        }
        // Has to stand between Init, which clears the flag, and the loop below, which fills
        // SpawnedBosses. After the loop, the first boss would no longer find the list empty.
        tile.IsFirstOfTwoBosses = room && _doubleBosses && _map.SpawnedBosses.empty();
        // A boss room may hold other enemies too, and their ids must not be recorded as bosses.
        for (const EnemySetting* enemy : tile.Enemies) {
            if (enemy->IsBoss()) {
                _map.SpawnedBosses.push_back(enemy->PersistentId);
                _bossesOnFloor.push_back(enemy->PersistentId);
            }
        }
    }

    MapData& _map;
    Engine::Random& _random;
    const GameData& _run;
    bool _doubleBosses = false;
    // Holds the bosses to ignore as well as those placed here, unlike MapData::SpawnedBosses,
    // which has just the latter.
    std::vector<std::string> _bossesOnFloor;
    std::vector<const RoomSetting*> _rooms;
    std::vector<const EnemySetting*> _enemies;
    std::vector<const MapSetting*> _exits;
};

}  // namespace

// Tries four filters in turn: pinned and unused, pinned, allowed and unused but not the current
// template, then merely allowed. A pinned template therefore wins even if it repeats the current
// floor or another exit. The filters don't look at the map type; that is left to the weights.
const MapSetting* MapData::GetNextMap(const MapSetting* currentMap, const std::vector<const MapSetting*>& placedExits,
                                      int floor, Engine::Random& random) {
    const auto isPinned = [floor](const MapSetting* map) { return map->FloorSpawnSetting.ShouldSpawn(floor, true); };
    const auto isAllowed = [floor](const MapSetting* map) { return map->FloorSpawnSetting.ShouldSpawn(floor, false); };
    const auto isUnused = [&](const MapSetting* map) { return std::ranges::count(placedExits, map) == 0; };
    const auto candidates = FirstMatches<MapSetting>(
        Runtime::Configuration->Maps,
        {[&](const MapSetting* map) { return isUnused(map) && isPinned(map); }, isPinned,
         [&](const MapSetting* map) { return map != currentMap && isUnused(map) && isAllowed(map); }, isAllowed});
    // With no current floor there is no type to look up in the succession table, so the draw goes
    // without weights.
    if (!currentMap) {
        return ArrayUtils::RandomItem(candidates, random);
    }
    const auto weight = [&](const MapSetting* next) { return CalculateMapSpawnProbability(*next, *currentMap, floor); };
    return ArrayUtils::RandomItemProbability(candidates, weight, random);
}

float MapData::CalculateMapSpawnProbability(const MapSetting& nextMap, const MapSetting& currentMap, int floor) {
    // The boss rhythm comes before the succession table. For floor 5, 5 % 3 is 2, so a boss
    // template weighs 1 and others 0; for floor 6 after a boss, a fight weighs 0.3 and a rest 1.
    if (floor % kFloorsPerBoss == kFirstBossFloor) {
        return nextMap.MapType == EMapType::Bossfight ? 1.0f : 0.0f;
    }
    const auto succession = std::ranges::find(kSuccessions, currentMap.MapType, &Succession::After);
    if (succession == kSuccessions.end()) {
        return 0.0f;
    }
    switch (nextMap.MapType) {
        case EMapType::Fight:
            return succession->Fight;
        case EMapType::Rest:
            return succession->Rest;
        // Outside the boss rhythm, boss templates end up here and get no weight.
        default:
            return 0.0f;
    }
}

const RoomSetting* MapData::GetRandomRoom(Engine::Random& random, EMapTileType tileType,
                                          const std::vector<const RoomSetting*>& placedRooms) const {
    if (tileType == EMapTileType::Nothing) {
        return nullptr;
    }
    const auto fits = [&](bool prio) {
        // The flag is captured by value because the returned lambda outlives the parameter of the
        // outer one; a reference would dangle.
        return [&, prio](const RoomSetting* room) {
            return room->RoomType == tileType && room->CanSpawn(placedRooms) &&
                   room->FloorSpawnSetting.ShouldSpawn(Floor, prio);
        };
    };
    // If any room passes with priority, the rooms without it are not considered at all.
    const auto candidates = FirstMatches<RoomSetting>(Runtime::Configuration->Rooms, {fits(true), fits(false)});
    if (candidates.empty()) {
        return nullptr;
    }
    const auto weight = [&](const RoomSetting* room) { return room->CalculateProbability(placedRooms); };
    return ArrayUtils::RandomItemProbability(candidates, weight, random);
}

void MapData::GenerateMap(Engine::Random& random, const MapTileset* tileset,
                          const std::vector<std::string>& bossesToIgnore) {
    const Grid<EMapTileType> layout = Setting->Layout();
    Map = Grid<MapTileData>(layout.Size());
    TileSet = tileset;
    // Must happen before placing starts, since the placer reads this list to tell whether a boss
    // tile is the first.
    SpawnedBosses.clear();

    TilePlacer placer(*this, random, bossesToIgnore);
    for (const Engine::Vec2Int& position : layout.Positions()) {
        placer.Place(position, layout[position]);
    }
    // Runs after all tiles are placed, because the tile index is worked out from the whole map.
    for (MapTileData& tile : Map) {
        // Adding or subtracting 1 shifts both coordinates, so two tests cover four edges. On a 5
        // by 4 grid, (0, 2) - 1 is (-1, 1) and lies outside, while (2, 2) stays inside both ways.
        tile.IsBorderTile = !IsInBounds(tile.Position - 1) || !IsInBounds(tile.Position + 1);
        tile.TileIndex = MapTileSystem::CalculateTileIndex(tile, *this);
        if (tile.Type == EMapTileType::Entrance) {
            SetCurrenTile(tile);
        }
    }
}

// Goes one floor deep: generating a floor does not call this for its own exits, or the chain would
// never end.
void MapData::GenerateExitNodes() {
    std::vector<std::string> otherBosses;
    for (MapTileData& tile : Map) {
        if (tile.Type == EMapTileType::Exit) {
            tile.GenerateExitMapData(otherBosses);
            // Bosses behind this exit are passed to the exits after it, so the order of the tiles
            // decides which exit chooses first.
            std::ranges::copy(tile.NextMapData->SpawnedBosses, std::back_inserter(otherBosses));
        }
    }
}

}  // namespace Gameplay
