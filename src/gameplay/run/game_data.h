#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/guid.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "gameplay/items/item_types.h"
#include "gameplay/map/map_types.h"
#include "gameplay/run/game_mode.h"
#include "gameplay/run/statistic_data.h"
#include "gameplay/settings/difficulty.h"

namespace Platforms {
class SaveSettings;
}

namespace Gameplay {

class ClawData;
class ClawSetting;
class CurrencySetting;
class FighterData;
class ItemMaterialSetting;
class MapData;
class StartConfiguration;

/// The whole state of one run. Its saved form is described in docs/saves.md.
/// A copy has lists of its own, but shares the items, claws, floor and fighter in them.
class GameData {
public:
    static constexpr std::uint32_t SaveVersion = 43;
    static constexpr std::uint32_t LastVersionWithItemChange = 38;
    static constexpr std::uint32_t MinimumCompatibleVersion = 20;

    // Which run this is
    Engine::Guid SavedOnDeviceGuid;
    int SaveSlot = 0;
    std::int32_t Seed = 0;  ///< Only tells runs apart; nothing is drawn from it.
    int DifficultyLevel = 0;
    DifficultyData Difficulty;
    EGameMode GameMode = EGameMode::Normal;
    bool IsFirstRunWithThisCharacter = false;

    // What the player has
    std::shared_ptr<FighterData> Fighter;
    ItemList Items;
    ItemList Perks;
    std::vector<std::shared_ptr<ClawData>> Claws;
    const ClawSetting* DefaultClaw = nullptr;  ///< The claw of reward rooms.
    Engine::OrderedMap<const CurrencySetting*, double> Currencies;
    int MaxClawSlots = 3;
    int MaxPetSpots = 3;
    int MaxRewardCount = 3;
    float ItemScale = 1.0f;

    // Where the player is
    std::shared_ptr<Gameplay::MapData> MapData;
    std::int32_t CurrentRoomSeed = 0;  ///< Makes a room's rewards and prizes the same after a reload.
    std::vector<EMapType> VisitedMaps;
    std::vector<std::string> FoughtBosses;

    // The player's taste, which steers rewards
    Engine::OrderedMap<EItemTag, int> ItemTags;
    Engine::OrderedMap<const ItemMaterialSetting*, int> MaterialPreference;
    bool TagsChanged = false;
    bool PreferredMaterialChanged = false;

    // Time and figures
    StatisticData Statistics;
    double SavedRunTime = 0.0;  ///< Seconds played in earlier launches.
    double CurrentSessionRunTime = 0.0;
    double CurrentSessionStartTime = 0.0;

    // What has happened
    double CoinsAdded = 0.0;  ///< By the last ability.
    double CoinsRemoved = 0.0;
    std::shared_ptr<PickupItemData> LastUsedItem;
    bool HasKilledEnemyThisFight = false;
    bool HasExitedRun = false;
    bool HasRescuedCaptive = false;
    bool HasDefeatedLastEnemy = false;
    bool HasEnteredSecretRoom = false;
    bool MadeFortuneTokenDecision = false;
    bool HasFortuneTokens = true;

    // Modifiers, which `Game::UpdatePerks` works out from the perks and pets; everything else only reads them
    int MaxPerkChoiceCount = 2;
    int FluffSpawnCount = 0;
    int MaxItemsPerRound = 0;
    int RewardClawCount = 1;
    int LuckyChance = 20;
    float MagnetismMultiplier = 0.0f;
    double CriticalChance = 0.0;
    double PriceReduction = 0.0;
    double CurrencyMultiplier = 0.0;
    double PetDamageMultiplier = 1.0;
    double DamageMultiplier = 1.0;
    double BlockMultiplier = 0.0;
    double CriticalDamageMultiplier = 0.0;
    double CriticalHealingMultiplier = 0.0;
    double HealingMultiplier = 0.0;
    double AdditionalPoison = 0.0;
    double EtherealStayChance = 0.0;
    double FrostDamageIncrease = 0.0;
    double SpikeDamageIncrease = 0.0;
    double RareDropChanceIncrease = 0.0;
    float FortuneMultiplier = 1.0f;
    bool ClawTimerActive = false;
    float ClawTimer = 0.0f;
    float MinimumWaterLevel = 0.0f;
    float EnemyDamageIncrease = 0.0f;
    float EnemyHealthIncrease = 0.0f;
    float PropellerTime = 0.0f;
    float DuplicationChance = 0.0f;

    /// Sets a newly constructed state up from the active run settings.
    /// It must already be the running game's state, which the fighter and the first floor read.
    void InitFreshGame(Engine::Random& random);
    /// Generates the floors behind the exits, which are not saved.
    void PostLoad();
    /// Moves the run to a new floor, whose bosses count as met from then on.
    void EnterFloor(std::shared_ptr<Gameplay::MapData> floor);

    void AddNewItem(std::shared_ptr<PickupItemData> item);
    /// Stacks onto an owned perk of the same kind, or is lost when that cannot stack; `forceAdd` always adds an entry.
    void AddNewPerk(std::shared_ptr<PickupItemData> perk, bool forceAdd = false);
    /// The first owned perk of that kind, or null.
    std::shared_ptr<PickupItemData> FindPerk(const PickupItemSetting* setting) const;
    /// Seconds played, pauses included.
    double RunTime() const { return SavedRunTime + CurrentSessionRunTime; }

    void AddTags(const std::vector<EItemTag>& tags);
    /// Up to four favourite tags that are not materials, the favourite first.
    const std::vector<EItemTag>& GetTopTags();
    /// The tags of the owned fortune cards, once for each copy.
    std::vector<EItemTag> GetTopTagsFromFortuneCards() const;
    bool HasAnyTags(const std::vector<EItemTag>& tags) const;
    static bool IsMaterialTag(EItemTag tag);
    const ItemMaterialSetting* GetPreferredMaterial();

    /// Stamps this device's id into the state, then writes it.
    void Save(Utils::BinaryWriter& writer);
    /// Fills a newly constructed state; throws when the record is damaged or of another version.
    /// As the active run it also rebuilds `Difficulty` and replaces the active run settings.
    void Load(Utils::BinaryReader& reader, bool loadAsActiveRun = true);
    std::vector<std::uint8_t> ToByteArray();
    /// Loads as the active run; logs and gives null on failure.
    static std::shared_ptr<GameData> FromByteArray(std::span<const std::uint8_t> bytes);
    /// Equal for two saves of the same run, within one process.
    std::string GetHash() const;
    bool IsFromDifferentDevice(const Engine::Guid& device) const { return SavedOnDeviceGuid != device; }
    bool HasIdenticalContent(const GameData* other) const;

private:
    void StartSession();
    void TakeStartLimits(const StartConfiguration& configuration);
    void TakeStartItems(const Platforms::SaveSettings& settings);
    void TakeStartPerks(const Platforms::SaveSettings& settings);
    void TakeStartClaws(const StartConfiguration& configuration);
    void GenerateFirstFloor(Engine::Random& random);
    bool HasFighterWonBefore() const;
    /// Reads the fields that versions after the first have appended, and gives the deck.
    const StartConfiguration* LoadAdditions(Utils::BinaryReader& reader, std::uint32_t version);
    void BecomeActiveRun(const StartConfiguration* deck);

    std::optional<std::vector<EItemTag>> _topTags;
    const ItemMaterialSetting* _preferredMaterial = nullptr;
};

}  // namespace Gameplay
