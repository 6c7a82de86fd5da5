#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "gameplay/map/map_types.h"

namespace Utils {
class BinaryReader;
class BinaryWriter;
}  // namespace Utils

namespace Gameplay {

class EnemySetting;
class MapData;
class MapSetting;
class RoomSetting;
struct EnemySpawnSetting;

/// What an exit tells of one room behind it.
struct MapHighlight {
    const Engine::Sprite* Sprite = nullptr;
    std::string Title;
    std::string Description;
    EMapTileType Type = EMapTileType::Nothing;
};

/// One tile of a floor.
class MapTileData {
public:
    Engine::Vec2Int Position{0, 0};
    EMapTileType Type = EMapTileType::Nothing;
    bool Completed = false;       ///< Walls and corridors count as completed from the start.
    std::uint32_t TileIndex = 0;  ///< Which of the tileset's pieces a wall shows.
    const Gameplay::RoomSetting* RoomSetting = nullptr;
    std::vector<const EnemySetting*> Enemies;
    bool IsBorderTile = false;
    bool IsFirstOfTwoBosses = false;

    // The floor behind an exit. Only its template, seed and number are saved.
    const MapSetting* NextMapSetting = nullptr;
    std::shared_ptr<MapData> NextMapData;
    std::int32_t NextMapSeed = 0;
    int NextMapFloor = 0;

    void Init(EMapTileType type, Engine::Vec2Int position, const Gameplay::RoomSetting* room);
    void InitExitNode(Engine::Vec2Int position, const MapSetting* nextMap, std::int32_t seed, int floor);

    /// Whether stepping here starts a room or leaves the floor.
    bool CanBeEntered() const;
    bool CanBeWalked() const;
    /// The boss that waits here, or null.
    const EnemySetting* GetBossEnemy() const;

    /// Draws the room's enemies and appends them to `alreadySpawnedEnemies`, the list of the whole floor.
    void GenerateEnemies(Engine::Random& random, std::vector<const EnemySetting*>& alreadySpawnedEnemies,
                         const std::vector<std::string>& alreadyVisitedBosses,
                         const std::vector<std::string>& bossesInSameFloor);
    /// One draw for each of the room's enemy slots; needs a combat room.
    std::vector<const EnemySetting*> GenerateEnemyList(Engine::Random& random,
                                                       std::vector<const EnemySetting*>& alreadySpawnedEnemies,
                                                       const std::vector<std::string>& alreadyVisitedBosses,
                                                       const std::vector<std::string>& bossesInSameFloor) const;
    void GenerateEnemiesSimple(Engine::Random& random);
    static std::vector<const EnemySetting*> GetPossibleEnemies(const EnemySpawnSetting& slot);
    void GenerateExitMapData(const std::vector<std::string>& otherBosses);
    /// Turns the Keeper's door into the fight behind it; does nothing to any other tile.
    void ChangeToKeeperBossRoom(Engine::Random& random);

    const Engine::Sprite* GetSprite() const;
    std::string GetName() const;
    std::string GetDescription() const;
    std::optional<MapHighlight> GetHighlightInfo() const;

    void Save(Utils::BinaryWriter& writer) const;
    static MapTileData Load(Utils::BinaryReader& reader, std::uint32_t version);
};

}  // namespace Gameplay
