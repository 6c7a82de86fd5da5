/*
 * Holds the behavior of a single tile: what it is, whether it can be walked on or entered, which
 * enemies wait there and how it is shown. TilePlacer sets a tile up through Init or InitExitNode
 * and then has its enemies drawn. An exit at first stores only a template, a seed and a floor
 * number; GenerateExitMapData builds the floor from them later. Save and Load form one record
 * whose field order both must share, and Load rejects values that other code could not work with.
 */
#include "gameplay/map/map_tile_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/map_tile_system.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"
#include "utils/binary_stream.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

// Older saves end a tile's record before the flag for the first of two bosses.
constexpr std::uint32_t kFirstVersionWithTwoBosses = 22;

std::vector<const EnemySetting*> LoadEnemies(Utils::BinaryReader& reader) {
    std::vector<const EnemySetting*> enemies;
    for (int count = reader.ReadCount(); count > 0; --count) {
        enemies.push_back(reader.ReadSetting(Runtime::Configuration->Enemies));
    }
    // Enemies missing from the configuration come back as null; they are removed because other
    // code follows these pointers unchecked.
    if (const std::size_t dropped = std::erase(enemies, nullptr)) {
        Engine::Log::Warning("Dropped {} unknown enemies from a saved room", dropped);
    }
    return enemies;
}

void ThrowIfDamaged(const MapTileData& tile) {
    // The type was cast from a raw number, so it can be anything. The test relies on Nothing being
    // the first and KeeperFight the last value of the enum.
    if (tile.Type < EMapTileType::Nothing || tile.Type > EMapTileType::KeeperFight ||
        tile.TileIndex >= MapTileSystem::kPieceCount) {
        throw Utils::DamagedDataError("A tile is of no known kind");
    }
    // GenerateExitMapData follows this pointer without a check.
    if (tile.Type == EMapTileType::Exit && !tile.NextMapSetting) {
        throw Utils::DamagedDataError("An exit leads to an unknown floor");
    }
}

}  // namespace

// Leaves the tile index, the border flag and the exit fields alone, so a tile that changes its
// type during play keeps its look.
void MapTileData::Init(EMapTileType type, Engine::Vec2Int position, const Gameplay::RoomSetting* room) {
    Type = type;
    Position = position;
    RoomSetting = room;
    Completed = type == EMapTileType::Nothing || type == EMapTileType::Empty;
    IsFirstOfTwoBosses = false;
    Enemies.clear();
}

void MapTileData::InitExitNode(Engine::Vec2Int position, const MapSetting* nextMap, std::int32_t seed, int floor) {
    Init(EMapTileType::Exit, position, nullptr);
    NextMapSetting = nextMap;
    NextMapSeed = seed;
    NextMapFloor = floor;
}

// An exit can be entered at any time. A healing tile can be entered until it is completed, and
// after that it can just be walked over.
bool MapTileData::CanBeEntered() const {
    return CanBeWalked() && (Type == EMapTileType::Exit || (RoomSetting && !Completed));
}

bool MapTileData::CanBeWalked() const {
    // The entrance is left out, so the player cannot step back onto it.
    return Type != EMapTileType::Nothing && Type != EMapTileType::Entrance && Type != EMapTileType::Abyss;
}

const EnemySetting* MapTileData::GetBossEnemy() const {
    // Takes the first enemy in the list, so a boss room has to draw its boss before any
    // companions.
    return RoomSetting && RoomSetting->IsBossFight() && !Enemies.empty() ? Enemies.front() : nullptr;
}

void MapTileData::GenerateEnemies(Engine::Random& random, std::vector<const EnemySetting*>& alreadySpawnedEnemies,
                                  const std::vector<std::string>& alreadyVisitedBosses,
                                  const std::vector<std::string>& bossesInSameFloor) {
    // Cleared even when the room has no combat, so no enemies remain from an earlier draw.
    Enemies.clear();
    if (RoomSetting && RoomSetting->IsCombat()) {
        Enemies = GenerateEnemyList(random, alreadySpawnedEnemies, alreadyVisitedBosses, bossesInSameFloor);
    }
}

std::vector<const EnemySetting*> MapTileData::GenerateEnemyList(
    Engine::Random& random, std::vector<const EnemySetting*>& alreadySpawnedEnemies,
    const std::vector<std::string>& alreadyVisitedBosses, const std::vector<std::string>& bossesInSameFloor) const {
    std::vector<const EnemySetting*> enemies;
    // Captures the growing list by reference, so each slot's weights take into account the enemies
    // already drawn for this room.
    const auto weight = [&](const EnemySetting* enemy) {
        return enemy->CalculateSpawnProbability(RoomSetting->IsBossFight(), alreadyVisitedBosses, bossesInSameFloor,
                                                enemies, alreadySpawnedEnemies);
    };
    for (const EnemySpawnSetting& slot : RoomSetting->EnemySpawnSettings) {
        // With a chance of 0.25, a roll of 0.24 fills the slot and 0.25 leaves it empty. The roll
        // is used up either way, which shifts the draws that follow.
        if (random.NextDouble() >= slot.SpawnChance) {
            continue;
        }
        // A draw may yield no enemy; the slot then stays empty.
        if (const EnemySetting* enemy =
                Utils::ArrayUtils::RandomItemProbability(GetPossibleEnemies(slot), weight, random)) {
            enemies.push_back(enemy);
            alreadySpawnedEnemies.push_back(enemy);
        }
    }
    return enemies;
}

// Starts with empty lists, so neither the enemies of the floor nor bosses already fought influence
// the draw.
void MapTileData::GenerateEnemiesSimple(Engine::Random& random) {
    std::vector<const EnemySetting*> floorEnemies;
    GenerateEnemies(random, floorEnemies, {}, {});
}

std::vector<const EnemySetting*> MapTileData::GetPossibleEnemies(const EnemySpawnSetting& slot) {
    if (!slot.SpecificEnemy) {
        // Works on a copy, because the erasing below would otherwise remove enemies from the
        // configuration itself.
        std::vector<const EnemySetting*> enemies = Runtime::Configuration->Enemies;
        std::erase_if(enemies, [&slot](const EnemySetting* enemy) { return enemy->Difficulty != slot.Difficulty; });
        return enemies;
    }
    // Compares with the run's current fighter, so a slot with a specific enemy needs a running
    // game. The replacement then becomes the sole candidate.
    if (slot.ReplaceEnemyIfCharacterIsPlaying && Game::Instance->Data->Fighter->Setting == slot.Character) {
        return {slot.Replacement};
    }
    return slot.EnemySettings;
}

void MapTileData::GenerateExitMapData(const std::vector<std::string>& otherBosses) {
    // A generator of its own, started from the stored seed, lets an exit rebuild its floor after
    // loading without using up draws from elsewhere.
    Engine::Random random(NextMapSeed);
    NextMapData = NextMapSetting->GenerateData(random, NextMapFloor, otherBosses);
}

void MapTileData::ChangeToKeeperBossRoom(Engine::Random& random) {
    // Init changes the type, so a second call finds no KeeperLair and leaves the fight as it is.
    // The new room starts uncompleted and can be entered.
    if (Type == EMapTileType::KeeperLair) {
        Init(EMapTileType::KeeperFight, Position, Runtime::Configuration->KeeperBossfightRoom);
        GenerateEnemiesSimple(random);
    }
}

const Engine::Sprite* MapTileData::GetSprite() const {
    const EnemySetting* boss = GetBossEnemy();
    return boss ? boss->MapIcon : Runtime::Configuration->MapIcons.GetOr(Type);
}

std::string MapTileData::GetName() const {
    if (const EnemySetting* boss = GetBossEnemy()) {
        return boss->Name.ToString();
    }
    return RoomSetting ? RoomSetting->Name.ToString() : Utils::ExtensionMethods::ToLocalizedString(Type);
}

std::string MapTileData::GetDescription() const {
    if (RoomSetting) {
        // For a boss, GetName already gives the boss's name, so the room's name moves down to the
        // description.
        return (GetBossEnemy() ? RoomSetting->Name : RoomSetting->Description).ToString();
    }
    return Type == EMapTileType::Abyss ? Utils::LocaHelper::GetTranslation("Game/Map/Tiles/AbyssDescription") : "";
}

std::optional<MapHighlight> MapTileData::GetHighlightInfo() const {
    const Engine::Sprite* sprite = GetSprite();
    // A type without an icon gives no highlight, which keeps it out of the exit's preview.
    if (!sprite) {
        return std::nullopt;
    }
    return MapHighlight{sprite, GetName(), GetDescription(), Type};
}

void MapTileData::Save(Utils::BinaryWriter& writer) const {
    writer.Write(Position);
    writer.WriteInt32(static_cast<int>(Type));
    writer.WriteSetting(RoomSetting);
    writer.WriteBool(Completed);
    writer.WriteUInt32(TileIndex);
    writer.WriteBool(IsBorderTile);
    writer.WriteSetting(NextMapSetting);
    writer.WriteInt32(NextMapSeed);
    writer.WriteInt32(NextMapFloor);
    // The count goes first because LoadEnemies reads it to know how many entries follow.
    writer.WriteCount(Enemies.size());
    for (const EnemySetting* enemy : Enemies) {
        writer.WriteSetting(enemy);
    }
    // Stands last because it was added to the format later. A further field needs its own version
    // check in Load, or older saves would be read out of step.
    writer.WriteBool(IsFirstOfTwoBosses);
}

MapTileData MapTileData::Load(Utils::BinaryReader& reader, std::uint32_t version) {
    MapTileData tile;
    tile.Position = reader.ReadVector2Int();
    tile.Type = static_cast<EMapTileType>(reader.ReadInt32());
    tile.RoomSetting = reader.ReadSetting(Runtime::Configuration->Rooms);
    tile.Completed = reader.ReadBool();
    tile.TileIndex = reader.ReadUInt32();
    tile.IsBorderTile = reader.ReadBool();
    tile.NextMapSetting = reader.ReadSetting(Runtime::Configuration->Maps);
    tile.NextMapSeed = reader.ReadInt32();
    tile.NextMapFloor = reader.ReadInt32();
    tile.Enemies = LoadEnemies(reader);
    // The version is tested first so that, for older saves, no byte is read and the next tile
    // starts at the right place.
    tile.IsFirstOfTwoBosses = version >= kFirstVersionWithTwoBosses && reader.ReadBool();
    // Runs once the whole record is read, since the exit check needs both the type and the
    // template.
    ThrowIfDamaged(tile);
    return tile;
}

}  // namespace Gameplay
