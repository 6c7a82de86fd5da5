/*
 * Finds the player's tile, sums up a floor for the exit that leads to it, and writes and reads
 * floors. Load mirrors Save field by field, with the tiles in the middle handled by MapTileData,
 * so a change to one needs the same change in the other. Damaged input ends in an exception, and
 * the half-read floor is dropped. Floors behind exits are not restored here; GenerateExitNodes
 * rebuilds them.
 */
#include "gameplay/map/map_data.h"

#include <algorithm>

#include "gameplay/map/map_setting.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/binary_stream.h"

namespace Gameplay {

namespace {

/// No tile record is shorter, which bounds the grid that a save can make us allocate.
constexpr std::int64_t kShortestTileRecord = 32;

Engine::Vec2Int ReadGridSize(Utils::BinaryReader& reader) {
    // Braced initializers run from left to right, so x is read before y, as Save wrote them.
    const Engine::Vec2Int size{reader.ReadCount(), reader.ReadCount()};
    // The product is taken in 64 bits so that two large counts cannot overflow. With 640 bytes
    // left at most 20 tiles fit: 5 by 4 passes, 7 by 3 throws.
    if (std::int64_t{size.x} * size.y > static_cast<std::int64_t>(reader.Remaining()) / kShortestTileRecord) {
        throw Utils::EndOfStreamError();
    }
    return size;
}

}  // namespace

MapTileData* MapData::CurrentMapTile() {
    return IsInBounds(CurrentMapPosition) ? &Map[CurrentMapPosition] : nullptr;
}

const MapTileData* MapData::CurrentMapTile() const {
    return IsInBounds(CurrentMapPosition) ? &Map[CurrentMapPosition] : nullptr;
}

std::vector<MapHighlight> MapData::GetHighlights() const {
    std::vector<MapHighlight> bosses;
    std::vector<MapHighlight> rooms;
    bool hasHardFight = false;
    for (const MapTileData& tile : Map) {
        if (!tile.RoomSetting) {
            continue;
        }
        const EMapTileType type = tile.RoomSetting->RoomType;
        const std::optional<MapHighlight> highlight = tile.GetHighlightInfo();
        hasHardFight |= type == EMapTileType::HardFight;
        if (highlight && type == EMapTileType::Bossfight) {
            bosses.push_back(*highlight);
        } else if (highlight && std::ranges::count(rooms, type, &MapHighlight::Type) == 0) {
            rooms.push_back(*highlight);
        }
    }
    // A hard fight stands for the ordinary ones too: fights, a hard fight and a healing room give
    // two icons.
    if (hasHardFight) {
        std::erase_if(rooms, [](const MapHighlight& room) { return room.Type == EMapTileType::Fight; });
    }
    return bosses.empty() ? rooms : bosses;
}

void MapData::Save(Utils::BinaryWriter& writer) const {
    writer.WriteInt32(Floor);
    writer.WriteSetting(Setting);
    writer.Write(CurrentMapPosition);
    writer.Write(Map.Size());
    for (const MapTileData& tile : Map) {
        tile.Save(writer);
    }
    writer.WriteSetting(TileSet);
    writer.WriteStrings(SpawnedBosses);
}

std::shared_ptr<MapData> MapData::Load(Utils::BinaryReader& reader, std::uint32_t version) {
    const GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    auto map = std::make_shared<MapData>();
    map->Floor = reader.ReadInt32();
    map->Setting = reader.ReadSetting(configuration.Maps);
    map->CurrentMapPosition = reader.ReadVector2Int();
    map->Map = Grid<MapTileData>(ReadGridSize(reader));
    // An empty grid fails here as well, since it contains no position.
    if (!map->IsInBounds(map->CurrentMapPosition)) {
        throw Utils::DamagedDataError("The player stands outside the floor");
    }
    for (const Engine::Vec2Int& position : map->Map.Positions()) {
        map->Map[position] = MapTileData::Load(reader, version);
        if (map->Map[position].Position != position) {
            throw Utils::DamagedDataError("A tile is out of place");
        }
    }
    map->TileSet = reader.ReadSetting(configuration.TileSets);
    // A tileset that the configuration no longer knows costs the floor its look, not the save.
    if (!map->TileSet && !configuration.TileSets.empty()) {
        map->TileSet = configuration.TileSets.front();
    }
    map->SpawnedBosses = reader.ReadStrings();
    return map;
}

}  // namespace Gameplay
