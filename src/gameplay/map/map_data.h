#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/map/grid.h"
#include "gameplay/map/map_tile_data.h"

namespace Gameplay {

class MapTileset;

/// One floor of a run, and where the player stands on it.
class MapData {
public:
    int Floor = 1;
    const MapSetting* Setting = nullptr;
    Grid<MapTileData> Map;
    Engine::Vec2Int CurrentMapPosition{0, 0};
    const MapTileset* TileSet = nullptr;
    std::vector<std::string> SpawnedBosses;  ///< The ids of this floor's bosses, in the order they were placed.

    bool IsInBounds(Engine::Vec2Int position) const { return Map.Contains(position); }
    /// The tile at `CurrentMapPosition`; null only while the floor has no tiles.
    MapTileData* CurrentMapTile();
    const MapTileData* CurrentMapTile() const;
    void SetCurrenTile(const MapTileData& tile) { CurrentMapPosition = tile.Position; }

    /// Picks the template for `floor`, preferring those that are neither `currentMap` nor behind another exit.
    static const MapSetting* GetNextMap(const MapSetting* currentMap, const std::vector<const MapSetting*>& placedExits,
                                        int floor, Engine::Random& random);
    static float CalculateMapSpawnProbability(const MapSetting& nextMap, const MapSetting& currentMap, int floor);
    /// Null when no room of the type may appear here.
    const RoomSetting* GetRandomRoom(Engine::Random& random, EMapTileType tileType,
                                     const std::vector<const RoomSetting*>& placedRooms) const;
    /// Fills the grid from `Setting`.
    void GenerateMap(Engine::Random& random, const MapTileset* tileset, const std::vector<std::string>& bossesToIgnore);
    /// Generates the floors behind the exits, avoiding the run's fought bosses and the same boss behind two exits.
    void GenerateExitNodes();

    /// What an exit shows of this floor: its bosses, or else one icon for each kind of room.
    std::vector<MapHighlight> GetHighlights() const;

    void Save(Utils::BinaryWriter& writer) const;
    static std::shared_ptr<MapData> Load(Utils::BinaryReader& reader, std::uint32_t version);
};

}  // namespace Gameplay
