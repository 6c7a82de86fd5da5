#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "gameplay/enemies/enemy_difficulty.h"
#include "gameplay/map/floor_spawn_setting.h"
#include "gameplay/map/gambling_settings.h"
#include "gameplay/map/map_types.h"
#include "gameplay/settings/persistent_asset.h"
#include "gameplay/settings/start_item.h"
#include "utils/translation_term.h"

namespace Gameplay {

class ClawSetting;
class Dungeon;
class EnemySetting;
class FighterSetting;
class LiquidSetting;
class NPCSetting;
class Room;

/// One place in a room's row of enemies.
struct EnemySpawnSetting {
    REFLECT_STRUCT(EnemySpawnSetting);

    bool SpecificEnemy = false;  ///< Draws from `EnemySettings`, rather than from all enemies of `Difficulty`.
    std::vector<const EnemySetting*> EnemySettings;
    bool ReplaceEnemyIfCharacterIsPlaying = false;  ///< So that nobody has to fight themselves.
    const FighterSetting* Character = nullptr;
    const EnemySetting* Replacement = nullptr;
    EEnemyDifficulty Difficulty = EEnemyDifficulty::Easy;
    float SpawnChance = 1.0f;  ///< From 0 to 1.

    /// Whether `Character` and `Replacement` mean anything for this slot.
    bool ShowReplacement() const { return SpecificEnemy && ReplaceEnemyIfCharacterIsPlaying; }
    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

/// A kind of room, with which tiles of its `RoomType` are filled.
class RoomSetting final : public PersistentAsset {
    REFLECT(RoomSetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    EMapTileType RoomType = EMapTileType::Nothing;
    Engine::Ref<Room> Template;

    // Where it appears
    Gameplay::FloorSpawnSetting FloorSpawnSetting;
    bool OnlySpawnIfCharacterIsLocked = false;
    const FighterSetting* Character = nullptr;
    float Probability = 1.0f;

    // Fights
    std::vector<EnemySpawnSetting> EnemySpawnSettings;
    bool IsKeeperFight = false;

    // Gambling
    EGamblingMachineType GamblingMachineType = EGamblingMachineType::Pachinko;
    std::vector<SlotMachineSymbolSetting> SlotMachineSettings;
    std::vector<LuckyWheelSliceSetting> LuckyWheelSettings;

    // Claw machines full of prizes
    std::vector<StartItem> ClawMachineItems;
    bool SpawnCaptiveKeys = false;
    bool SpawnSecretDoorItems = false;
    const LiquidSetting* DefaultLiquid = nullptr;
    std::vector<const ClawSetting*> ClawOrder;

    // The host
    const NPCSetting* NPC = nullptr;
    bool ReplaceNPCIfCharacterIsPlayed = false;
    const FighterSetting* UnlockedCharacter = nullptr;
    const NPCSetting* ReplacementNPC = nullptr;
    Engine::Vec2 NPCOffset{0.0f, 0.0f};
    bool CustomNPCLayer = false;
    int Layer = 0;
    int OrderInLayer = 0;
    const Engine::Sprite* NPCSpeechBubbleImage = nullptr;

    bool IsCombat() const;
    bool IsBossFight() const;
    bool IsClawMachineRoom() const;

    bool CanSpawn(const std::vector<const RoomSetting*>& placedRooms) const;
    /// The room's draw weight, which drops sharply once the floor has one.
    float CalculateProbability(const std::vector<const RoomSetting*>& placedRooms) const;
    Engine::Ref<Room> CreateRoom(Engine::Ref<Dungeon> dungeon) const;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
    /// A slot machine needs three symbols that pay, so that a loss can show three that differ.
    void Validate(Engine::Validation& check) const;
};

}  // namespace Gameplay
