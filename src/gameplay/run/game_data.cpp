/*
 * Builds the starting state of a run from the active save settings, then answers for its perks,
 * tags and preferred material. `InitFreshGame` drives the private steps in an order where later
 * ones read what earlier ones filled. `AddTags` raises weights and only marks them as changed;
 * `GetTopTags` sorts again at the next request. `GetPreferredMaterial` caches its answer in the
 * same way.
 */
#include "gameplay/run/game_data.h"

#include <algorithm>
#include <ranges>

#include "engine/core/time.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/start_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "utils/array_utils.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

constexpr std::size_t kTopTagCount = 4;
constexpr int kFirstFloor = 1;

}  // namespace

// The order matters. `Difficulty` must be ready before `TakeStartItems` asks it for items.
// `TakeStartItems` assigns `Perks`, so it has to precede `TakeStartPerks`, which appends to them.
// `TakeStartClaws` reads both `MaxClawSlots` and the finished perks, and `HasFighterWonBefore`
// needs `Fighter`.
void GameData::InitFreshGame(Engine::Random& random) {
    const Platforms::SaveSettings& settings = *Runtime::ActiveSaveSettings;
    const StartConfiguration& start = *settings.Fighter->StartConfiguration;
    SaveSlot = settings.SaveSlot;
    GameMode = settings.Mode;
    DifficultyLevel = settings.DifficultyLevel;
    Difficulty.Init(DifficultyLevel);
    Seed = Utils::ArrayUtils::RandomSeed(Engine::Random::Shared());
    StartSession();

    TakeStartLimits(start);
    TakeStartItems(settings);
    Fighter = settings.Fighter->GenerateData();
    Fighter->CurrentSkin = settings.Skin;
    TakeStartPerks(settings);
    TakeStartClaws(start);
    GenerateFirstFloor(random);
    IsFirstRunWithThisCharacter = !HasFighterWonBefore();
}

// `Load` calls this too: the earlier seconds are then in `SavedRunTime`, so the session has to
// count from zero.
void GameData::StartSession() {
    CurrentSessionRunTime = 0.0;
    CurrentSessionStartTime = Engine::Time::RealNow();
}

void GameData::TakeStartLimits(const StartConfiguration& configuration) {
    FluffSpawnCount = configuration.FluffCount;
    MaxItemsPerRound = configuration.MaxItemsPerRound;
    ClawTimer = configuration.ClawTimer;
    ItemScale = configuration.ItemScale;
    MaxClawSlots = configuration.ClawSlots;
    // Gives each configured currency an entry, even one the start grants nothing of. The grants
    // are then added, so 50 and 25 of one currency make 75.
    for (const CurrencySetting* currency : Runtime::Configuration->Currencies) {
        Currencies[currency] = 0.0;
    }
    for (const StartCurrency& start : configuration.Currency) {
        Currencies[start.Currency] += start.Amount;
    }
}

void GameData::TakeStartItems(const Platforms::SaveSettings& settings) {
    Perks = settings.Deck->GeneratePerks();
    Items = settings.Deck->GenerateDeck(false);
    Engine::Random random = Engine::Random::Unseeded();
    AddStartItems(Items, settings.Fighter->StartConfiguration->CharacterSpecificItems, random);
    AddStartItems(Items, Difficulty.StartItems, random);
    // Comes last, so that the items added for the fighter and the difficulty are marked along with
    // the deck.
    MarkAsStartingItems(Items);
}

void GameData::TakeStartPerks(const Platforms::SaveSettings& settings) {
    // Appended directly, like the extra perks below, so neither raises the encounter count in
    // `AddNewPerk`.
    Perks.push_back(settings.Fighter->FighterPerk->GenerateData());
    for (const PickupItemSetting* perk : settings.ExtraPerks) {
        Perks.push_back(perk->GenerateData());
    }
    for (const PickupItemSetting* paw : settings.LuckyPaws) {
        // Forced, so that two equal paws stay two entries instead of stacking.
        AddNewPerk(paw->GenerateData(), true);
        AddTags(paw->Tags);
    }
    AddTags(settings.Fighter->StartTags);
}

void GameData::TakeStartClaws(const StartConfiguration& configuration) {
    DefaultClaw = configuration.DefaultClaw;
    // `take` requires a count that is not negative, hence the clamp to 0.
    for (const ClawSetting* claw : configuration.Claws | std::views::take(std::max(MaxClawSlots, 0))) {
        Claws.push_back(claw->GenerateData());
    }
    // Replacement claws fill the slots from the first one on, in perk order, and the list grows
    // when there is nothing left to replace. With two claws and three such effects, slots 0 and 1
    // are overwritten and slot 2 is added, whatever `MaxClawSlots` says.
    std::size_t slot = 0;
    for (const std::shared_ptr<PickupItemData>& perk : Perks) {
        for (const SpecialPerkEffect& effect : perk->Setting->SpecialPerkEffects) {
            if (effect.SpecialEffect == ESpecialPerkEffect::ReplaceClaw) {
                Claws.resize(std::max(Claws.size(), slot + 1));
                Claws[slot++] = effect.ClawReplacement->GenerateData();
            }
        }
    }
}

void GameData::GenerateFirstFloor(Engine::Random& random) {
    const MapSetting* first = MapData::GetNextMap(nullptr, {}, kFirstFloor, random);
    VisitedMaps = {first->MapType};
    EnterFloor(first->GenerateData(random, kFirstFloor));
}

void GameData::EnterFloor(std::shared_ptr<Gameplay::MapData> floor) {
    MapData = std::move(floor);
    std::ranges::copy(MapData->SpawnedBosses, std::back_inserter(FoughtBosses));
}

bool GameData::HasFighterWonBefore() const {
    return Runtime::Progress->ProgressData.GetHighScores(Fighter->Setting).HasCompletedARun();
}

void GameData::PostLoad() {
    MapData->GenerateExitNodes();
}

void GameData::AddNewItem(std::shared_ptr<PickupItemData> item) {
    Items.push_back(std::move(item));
}

void GameData::AddNewPerk(std::shared_ptr<PickupItemData> perk, bool forceAdd) {
    // Counted even when the perk turns out to be lost below, and done before `perk` is moved from.
    Runtime::Progress->ProgressData.IncreaseEncounterCount(perk->Setting);
    const std::shared_ptr<PickupItemData> owned = FindPerk(perk->Setting);
    if (!owned || forceAdd) {
        Perks.push_back(std::move(perk));
    } else if (owned->Setting->CanStackOn(owned->PerkCount)) {
        ++owned->PerkCount;
    }
}

std::shared_ptr<PickupItemData> GameData::FindPerk(const PickupItemSetting* setting) const {
    const auto found = std::ranges::find(Perks, setting, &PickupItemData::Setting);
    return found != Perks.end() ? *found : nullptr;
}

void GameData::AddTags(const std::vector<EItemTag>& tags) {
    for (const EItemTag tag : tags) {
        ItemTags[tag] += PickupItemSetting::GetTagWeight(tag);
    }
    TagsChanged = true;
}

const std::vector<EItemTag>& GameData::GetTopTags() {
    if (!_topTags || TagsChanged) {
        std::vector<EItemTag> tags;
        for (const auto& [tag, count] : ItemTags) {
            if (!IsMaterialTag(tag)) {
                // Before its equals, so that of two equal tastes the newer one leads.
                const auto isNoStronger = [&](EItemTag other) { return ItemTags.At(other) <= count; };
                // Sorts by insertion, strongest first. With A 3, B 5 and C 3 in map order, the
                // list grows as A, then B A, then B C A.
                tags.insert(std::ranges::find_if(tags, isNoStronger), tag);
            }
        }
        // Cut only after all tags are placed, since the last one visited may be the strongest.
        tags.resize(std::min(tags.size(), kTopTagCount));
        _topTags = std::move(tags);
        TagsChanged = false;
    }
    return *_topTags;
}

std::vector<EItemTag> GameData::GetTopTagsFromFortuneCards() const {
    std::vector<EItemTag> tags;
    for (const std::shared_ptr<PickupItemData>& perk : Perks) {
        // Perks of another type make no pass. A card with two copies and three tags adds six
        // entries.
        for (int copy = 0; perk->Setting->Type == EPickupItemType::FortuneCard && copy < perk->PerkCount; ++copy) {
            std::ranges::copy(perk->Setting->FortuneCardTags, std::back_inserter(tags));
        }
    }
    return tags;
}

// A tag whose weight is zero or less does not count as present, and an empty list gives false.
bool GameData::HasAnyTags(const std::vector<EItemTag>& tags) const {
    return std::ranges::any_of(
        ItemTags, [&tags](const auto& taste) { return taste.second > 0 && std::ranges::count(tags, taste.first) > 0; });
}

bool GameData::IsMaterialTag(EItemTag tag) {
    // Relies on the material tags standing together in `EItemTag`, both ends included.
    return tag >= EItemTag::Metal && tag <= EItemTag::Wood;
}

const ItemMaterialSetting* GameData::GetPreferredMaterial() {
    if (!_preferredMaterial || PreferredMaterialChanged) {
        // Of equal counts the first in map order wins, unlike in `GetTopTags`. Without entries the
        // result is null and is worked out again on each call.
        const auto best =
            std::ranges::max_element(MaterialPreference, {}, [](const auto& entry) { return entry.second; });
        _preferredMaterial = best != MaterialPreference.end() ? best->first : nullptr;
        PreferredMaterialChanged = false;
    }
    return _preferredMaterial;
}

}  // namespace Gameplay
