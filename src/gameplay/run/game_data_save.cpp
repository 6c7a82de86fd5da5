/*
 * Writes a run to a binary record and restores it, field by field in a fixed order that the write
 * and read sides must share. `Save` puts the version first and then four sections; `Load` reads
 * them back in that order, with the version deciding which fields to expect. Records, currencies
 * and materials that the content no longer has are dropped on the way. An active load ends by
 * replacing the active run settings. The same bytes also serve to compare two runs.
 */
#include <exception>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claws/claw_data.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/currency_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/start_configuration.h"
#include "mobile/services/global_unique_device_id.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "utils/binary_stream.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;
using Utils::BinaryReader;
using Utils::BinaryWriter;

constexpr std::uint32_t kLastVersionWithObsoleteReferences = 22;

// The count goes first, as `LoadRecords` needs it. No entry may be null, since each one is
// dereferenced.
template <typename Record>
void SaveRecords(BinaryWriter& writer, const std::vector<std::shared_ptr<Record>>& records) {
    writer.WriteCount(records.size());
    for (const std::shared_ptr<Record>& record : records) {
        record->Save(writer);
    }
}

/// Leaves out the records whose setting the content no longer has.
template <typename Record>
std::vector<std::shared_ptr<Record>> LoadRecords(BinaryReader& reader, std::uint32_t version) {
    std::vector<std::shared_ptr<Record>> records;
    for (int count = reader.ReadCount(); count > 0; --count) {
        // `Record::Load` has to read its record to the end even when it gives null, or the next
        // one would start in the wrong place.
        if (std::shared_ptr<Record> record = Record::Load(reader, version)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

// Stands at each place where old saves hold such a reference. A version 22 save has it read and
// dropped there; a version 23 save has nothing to skip.
void SkipObsoleteReference(BinaryReader& reader, std::uint32_t version) {
    if (version <= kLastVersionWithObsoleteReferences) {
        reader.ReadEmptySetting();
    }
}

// Needs `MapData` and `Fighter` to be set. A field moved here must move in `LoadBelongings` too.
void SaveBelongings(const GameData& run, BinaryWriter& writer) {
    writer.WriteInt32(run.SaveSlot);
    writer.WriteInt32(run.Seed);
    writer.WriteInt32(static_cast<int>(run.GameMode));
    writer.WriteInt32(run.MaxRewardCount);
    writer.WriteInt32(run.MaxPerkChoiceCount);
    writer.WriteInt32(run.FluffSpawnCount);
    writer.WriteInt32(run.CurrentRoomSeed);
    SaveRecords(writer, run.Items);
    SaveRecords(writer, run.Claws);
    SaveRecords(writer, run.Perks);
    run.MapData->Save(writer);
    run.Fighter->Save(writer);
    writer.WriteSetting(run.DefaultClaw);
}

void LoadBelongings(GameData& run, BinaryReader& reader, std::uint32_t version) {
    run.SaveSlot = reader.ReadInt32();
    run.Seed = reader.ReadInt32();
    run.GameMode = static_cast<EGameMode>(reader.ReadInt32());
    run.MaxRewardCount = reader.ReadInt32();
    run.MaxPerkChoiceCount = reader.ReadInt32();
    run.FluffSpawnCount = reader.ReadInt32();
    run.CurrentRoomSeed = reader.ReadInt32();
    run.Items = LoadRecords<PickupItemData>(reader, version);
    run.Claws = LoadRecords<ClawData>(reader, version);
    run.Perks = LoadRecords<PickupItemData>(reader, version);
    run.MapData = MapData::Load(reader, version);
    run.Fighter = FighterData::Load(reader, version);
    run.DefaultClaw = reader.ReadSetting(Runtime::Configuration->Claws);
    // Falls back to the claw of the fighter's own start configuration, which is why `Fighter` must
    // be loaded by now.
    if (!run.DefaultClaw) {
        run.DefaultClaw = run.Fighter->Setting->StartConfiguration->DefaultClaw;
    }
    SkipObsoleteReference(reader, version);
}

void SaveMoneyAndModifiers(const GameData& run, BinaryWriter& writer) {
    writer.WriteInt32(run.MaxClawSlots);
    writer.WriteInt32(run.MaxItemsPerRound);
    writer.WriteFloat(run.ClawTimer);
    writer.WriteFloat(run.MagnetismMultiplier);
    writer.WriteCount(run.Currencies.size());
    for (const auto& [currency, balance] : run.Currencies) {
        writer.WriteSetting(currency);
        writer.WriteDouble(balance);
    }
    writer.WriteFloat(run.ItemScale);
    writer.WriteDouble(run.PriceReduction);
    writer.WriteDouble(run.CriticalChance);
    writer.WriteDouble(run.CurrencyMultiplier);
    writer.WriteInt32(run.MaxPetSpots);
    writer.WriteDouble(run.PetDamageMultiplier);
    writer.WriteDouble(run.DamageMultiplier);
    writer.WriteDouble(run.BlockMultiplier);
    writer.WriteInt32(run.RewardClawCount);
}

void LoadMoneyAndModifiers(GameData& run, BinaryReader& reader, std::uint32_t version) {
    run.MaxClawSlots = reader.ReadInt32();
    run.MaxItemsPerRound = reader.ReadInt32();
    run.ClawTimer = reader.ReadFloat();
    run.MagnetismMultiplier = reader.ReadFloat();
    for (int count = reader.ReadCount(); count > 0; --count) {
        const CurrencySetting* currency = reader.ReadSetting(Runtime::Configuration->Currencies);
        // Read before the check, so that the stream also moves past the balance of a dropped
        // currency. With three pairs and an unknown second one, the third is still read correctly.
        const double balance = reader.ReadDouble();
        if (currency) {
            run.Currencies[currency] = balance;
        }
    }
    SkipObsoleteReference(reader, version);
    run.ItemScale = reader.ReadFloat();
    run.PriceReduction = reader.ReadDouble();
    run.CriticalChance = reader.ReadDouble();
    run.CurrencyMultiplier = reader.ReadDouble();
    run.MaxPetSpots = reader.ReadInt32();
    run.PetDamageMultiplier = reader.ReadDouble();
    run.DamageMultiplier = reader.ReadDouble();
    run.BlockMultiplier = reader.ReadDouble();
    SkipObsoleteReference(reader, version);
    run.RewardClawCount = reader.ReadInt32();
}

void SaveHistory(const GameData& run, BinaryWriter& writer) {
    run.Statistics.Save(writer);
    writer.WriteCount(run.ItemTags.size());
    for (const auto& [tag, count] : run.ItemTags) {
        writer.WriteInt32(static_cast<int>(tag));
        writer.WriteInt32(count);
    }
    writer.WriteCount(run.MaterialPreference.size());
    for (const auto& [material, count] : run.MaterialPreference) {
        writer.WriteSetting(material);
        writer.WriteInt32(count);
    }
    writer.WriteCount(run.VisitedMaps.size());
    for (const EMapType type : run.VisitedMaps) {
        writer.WriteInt32(static_cast<int>(type));
    }
    writer.WriteStrings(run.FoughtBosses);
}

// Expects a new state: `VisitedMaps` is appended to, and tags and materials are entered into
// whatever is there. Neither changed flag is raised, because the caches of a new state are still
// empty and get filled at the first request.
void LoadHistory(GameData& run, BinaryReader& reader, std::uint32_t version) {
    run.Statistics.Load(reader, version);
    for (int count = reader.ReadCount(); count > 0; --count) {
        // The tag needs a statement of its own: an assignment evaluates its right side first, so
        // the count would otherwise be read before the tag.
        const auto tag = static_cast<EItemTag>(reader.ReadInt32());
        run.ItemTags[tag] = reader.ReadInt32();
    }
    for (int count = reader.ReadCount(); count > 0; --count) {
        const ItemMaterialSetting* material = reader.ReadSetting(Runtime::Configuration->ItemMaterials);
        const int picks = reader.ReadInt32();
        if (material) {
            run.MaterialPreference[material] = picks;
        }
    }
    for (int count = reader.ReadCount(); count > 0; --count) {
        run.VisitedMaps.push_back(static_cast<EMapType>(reader.ReadInt32()));
    }
    run.FoughtBosses = reader.ReadStrings();
}

/// New fields go at the end of this function and of `GameData::LoadAdditions`, with a raised `SaveVersion`.
void SaveAdditions(const GameData& run, BinaryWriter& writer) {
    writer.WriteDouble(run.CriticalDamageMultiplier);
    writer.WriteBool(run.HasRescuedCaptive);
    writer.WriteFloat(run.MinimumWaterLevel);
    writer.WriteInt32(run.DifficultyLevel);
    writer.WriteDouble(run.AdditionalPoison);
    writer.WriteDouble(run.EtherealStayChance);
    writer.WriteDouble(run.CriticalHealingMultiplier);
    writer.WriteDouble(run.FrostDamageIncrease);
    writer.WriteFloat(run.FortuneMultiplier);
    writer.WriteBool(run.HasDefeatedLastEnemy);
    writer.WriteInt32(run.LuckyChance);
    // The run itself does not hold its deck, so it is taken from the active settings, or written
    // as null when there are none.
    writer.WriteSetting(Runtime::ActiveSaveSettings ? Runtime::ActiveSaveSettings->Deck : nullptr);
    writer.WriteBool(run.MadeFortuneTokenDecision);
    writer.WriteBool(run.HasFortuneTokens);
    writer.WriteDouble(run.RareDropChanceIncrease);
    writer.WriteBool(run.HasEnteredSecretRoom);
    writer.WriteDouble(run.SpikeDamageIncrease);
    writer.WriteFloat(run.EnemyDamageIncrease);
    writer.WriteFloat(run.EnemyHealthIncrease);
    writer.WriteFloat(run.PropellerTime);
    writer.WriteFloat(run.DuplicationChance);
    writer.WriteBool(run.IsFirstRunWithThisCharacter);
    // Writes earlier and current seconds together, to come back as `SavedRunTime`. With 600 saved
    // and 120 in this session, 720 is written; after loading, the session starts at 0 and
    // `RunTime` still gives 720.
    writer.WriteDouble(run.RunTime());
    writer.WriteString(run.SavedOnDeviceGuid.ToString());
    writer.WriteDouble(run.HealingMultiplier);
}

// Gives one setting for each entry and ignores `PerkCount`, so a stacked perk appears once, while
// paws added by force appear as often as they were added.
std::vector<const PickupItemSetting*> SettingsOfType(const ItemList& items, EPickupItemType type) {
    std::vector<const PickupItemSetting*> settings;
    for (const std::shared_ptr<PickupItemData>& item : items) {
        if (item->Setting->Type == type) {
            settings.push_back(item->Setting);
        }
    }
    return settings;
}

}  // namespace

void GameData::Save(BinaryWriter& writer) {
    SavedOnDeviceGuid = Mobile::GlobalUniqueDeviceId::GetDeviceId();
    writer.WriteUInt32(SaveVersion);
    SaveBelongings(*this, writer);
    SaveMoneyAndModifiers(*this, writer);
    SaveHistory(*this, writer);
    SaveAdditions(*this, writer);
}

void GameData::Load(BinaryReader& reader, bool loadAsActiveRun) {
    const std::uint32_t version = reader.ReadUInt32();
    // Checked before anything else is read: 19 and 44 throw, 20 and 43 pass.
    if (version < MinimumCompatibleVersion || version > SaveVersion) {
        throw std::runtime_error("Save not compatible");
    }
    // For old saves `LoadAdditions` asks the fighter and the statistics for missing values, so
    // both must be loaded before it runs.
    LoadBelongings(*this, reader, version);
    LoadMoneyAndModifiers(*this, reader, version);
    LoadHistory(*this, reader, version);
    const StartConfiguration* deck = LoadAdditions(reader, version);
    StartSession();
    // Comes last, so that a read that throws leaves the active settings as they were. Saves before
    // version 32 carry no deck, and the fighter's own start configuration then takes its place.
    if (loadAsActiveRun) {
        BecomeActiveRun(deck ? deck : Fighter->Setting->StartConfiguration);
    }
}

// A missing field takes its fallback without reading a byte, so the lines must keep the order of
// `SaveAdditions`. A version 30 save is read as far as `HasDefeatedLastEnemy`; from there on
// `LuckyChance` becomes 20, the deck null, and so on to the end.
const StartConfiguration* GameData::LoadAdditions(BinaryReader& reader, std::uint32_t version) {
    // Each line: the version that added the field, and what an older save counts as.
    CriticalDamageMultiplier = reader.ReadDouble();
    HasRescuedCaptive = reader.ReadBool();
    MinimumWaterLevel = reader.ReadFloat();
    DifficultyLevel = reader.ReadInt32();
    AdditionalPoison = version >= 21 ? reader.ReadDouble() : 0.0;
    EtherealStayChance = version >= 24 ? reader.ReadDouble() : 0.0;
    CriticalHealingMultiplier = version >= 24 ? reader.ReadDouble() : 2.0;
    FrostDamageIncrease = version >= 28 ? reader.ReadDouble() : 0.0;
    FortuneMultiplier = version >= 29 ? reader.ReadFloat() : 1.0f;
    HasDefeatedLastEnemy = version >= 30 ? reader.ReadBool() : false;
    LuckyChance = version >= 31 ? reader.ReadInt32() : 20;
    const StartConfiguration* deck = version >= 32 ? reader.ReadSetting(Runtime::Configuration->Decks) : nullptr;
    MadeFortuneTokenDecision = version >= 32 ? reader.ReadBool() : true;
    HasFortuneTokens = version >= 32 ? reader.ReadBool() : true;
    RareDropChanceIncrease = version >= 32 ? reader.ReadDouble() : 0.0;
    HasEnteredSecretRoom = version >= 33 ? reader.ReadBool() : false;
    SpikeDamageIncrease = version >= 34 ? reader.ReadDouble() : 0.0;
    EnemyDamageIncrease = version >= 35 ? reader.ReadFloat() : 0.0f;
    EnemyHealthIncrease = version >= 35 ? reader.ReadFloat() : 0.0f;
    PropellerTime = version >= 36 ? reader.ReadFloat() : 6.0f;
    DuplicationChance = version >= 37 ? reader.ReadFloat() : 0.0f;
    IsFirstRunWithThisCharacter = version >= 39 ? reader.ReadBool() : !HasFighterWonBefore();
    SavedRunTime = version >= 40 ? reader.ReadDouble()
                                 : Statistics.GetStat(EStatisticType::TotalTimeInSeconds, EStatisticScope::Run);
    // When `Parse` gives no value, the id becomes a default `Guid` instead of failing the load.
    SavedOnDeviceGuid = Engine::Guid::Parse(version >= 41 ? reader.ReadString() : "").value_or(Engine::Guid());
    HealingMultiplier = version >= 42 ? reader.ReadDouble() : 1.0;
    return deck;
}

// Rebuilds the kind of settings that `InitFreshGame` starts from. Paws and challenge perks are
// recovered from `Perks` by their type, and `Difficulty` is derived from its level, because
// neither the settings nor the difficulty data are in the record.
void GameData::BecomeActiveRun(const StartConfiguration* deck) {
    Difficulty.Init(DifficultyLevel);
    Platforms::SaveSettings settings;
    settings.SaveSlot = SaveSlot;
    settings.Fighter = Fighter->Setting;
    settings.Skin = Fighter->CurrentSkin;
    settings.Deck = deck;
    settings.Mode = GameMode;
    settings.DifficultyLevel = DifficultyLevel;
    settings.LuckyPaws = SettingsOfType(Perks, EPickupItemType::LuckyPaw);
    settings.ExtraPerks = SettingsOfType(Perks, EPickupItemType::DailyChallengePerk);
    Runtime::ActiveSaveSettings = std::make_shared<Platforms::SaveSettings>(std::move(settings));
}

std::vector<std::uint8_t> GameData::ToByteArray() {
    BinaryWriter writer;
    Save(writer);
    return writer.Bytes();
}

std::shared_ptr<GameData> GameData::FromByteArray(std::span<const std::uint8_t> bytes) {
    try {
        // A fresh state for each attempt, so a half-filled one is simply dropped when `Load`
        // throws. `PostLoad` is not called here, which leaves the floors behind the exits to the
        // caller.
        auto run = std::make_shared<GameData>();
        BinaryReader reader(bytes);
        run->Load(reader, true);
        return run;
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to deserialize game data: {}", error.what());
        return nullptr;
    }
}

// Leaves out items, floor and time, so an early and a late save of one run agree. The hash is cut
// to 32 signed bits: the text can start with a minus sign, and two different runs can in rare
// cases share it.
std::string GameData::GetHash() const {
    const std::string identity =
        fmt::format("{} {} {} {}", SaveSlot, Seed, DifficultyLevel, Fighter ? Fighter->Setting->PersistentId : "");
    return std::to_string(static_cast<std::int32_t>(std::hash<std::string>{}(identity)));
}

// Null gives false. Both copies receive the same device id, so a different origin alone makes no
// difference, while a change in run time does.
bool GameData::HasIdenticalContent(const GameData* other) const {
    // Compared as copies, because saving stamps the device.
    return other && GameData(*this).ToByteArray() == GameData(*other).ToByteArray();
}

}  // namespace Gameplay
