/*
 * Draws items and perks for rewards and stocks claw machines at the start of a room. A draw
 * filters the configured items down to candidates, weighs them and lets one win; what a list
 * already contains joins the avoided kinds for its next draw. Without a generator from the caller,
 * the random numbers start from the current room's seed, so the same request made twice in a room
 * uses the same numbers. RegisterChosenItem feeds the player's choices back into the run.
 */
#include <algorithm>

#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;
using Settings = std::vector<const PickupItemSetting*>;

/// How often a draw ignores the player's taste, so that a deck can still change course.
constexpr int kCompletelyRandomPercent = 30;

// Takes one number from the generator, so adding or dropping a call shifts the later results of a
// seeded draw.
bool RollCompletelyRandom(Engine::Random& random) {
    return random.Next(0, 100) < kCompletelyRandomPercent;
}

// Compares settings by address, so two items made from one setting count as the same kind whatever
// else differs between them.
bool Holds(const ItemList& items, const PickupItemSetting* setting) {
    return std::ranges::count(items, setting, &PickupItemData::Setting) > 0;
}

// Keeps the configured order, which a seeded draw depends on: reordering the items can change what
// a given seed produces.
template <typename Test>
Settings ItemsWhere(Test test) {
    Settings items;
    std::ranges::copy_if(Runtime::Configuration->Items, std::back_inserter(items), test);
    return items;
}

// Both bounds are inclusive, so an equal minimum and maximum leave a single rarity.
Settings DroppableCombatItems(EItemRarity minimumRarity, EItemRarity maximumRarity) {
    return ItemsWhere([=](const PickupItemSetting* item) {
        return item->CanDrop(true) && item->Type == EPickupItemType::Combat && item->Rarity >= minimumRarity &&
               item->Rarity <= maximumRarity;
    });
}

/// The weighted pick, in which the kinds in `avoided` come up only when nothing else is left.
const PickupItemSetting* Draw(const Settings& candidates, const ItemList& avoided, bool useFortuneCards,
                              bool completelyRandom, Engine::Random& random) {
    const auto weight = [&](const PickupItemSetting* item) {
        return Holds(avoided, item) ? 0.0f : item->CalculateDropProbability(useFortuneCards, completelyRandom);
    };
    return Utils::ArrayUtils::RandomItemProbability(candidates, weight, random);
}

void AddOneOfEach(ItemList& items, const Settings& settings) {
    for (const PickupItemSetting* setting : settings) {
        items.push_back(setting->GenerateData());
    }
}

// Matches keys by PersistentId against the saved progress, not against the current run.
Settings UntriedCaptiveKeys() {
    const std::vector<std::string>& tried = Runtime::Progress->ProgressData.UsedCaptiveKeys;
    return ItemsWhere([&tried](const PickupItemSetting* item) {
        return item->IsCaptiveKey && std::ranges::count(tried, item->PersistentId) == 0;
    });
}

Settings MissingDoorItems(const GameData& run) {
    return ItemsWhere([&run](const PickupItemSetting* item) {
        return item->Type == EPickupItemType::SecretDoorItem && !run.FindPerk(item);
    });
}

// KeeperHealRemoval is a percentage, and the cast drops the fraction: 5 potions at 50 percent give
// 2.5, so 2 are withheld and 3 remain. A negative percentage withholds nothing.
int PotionsWithheld(const StartItem& rule, const GameData& run) {
    if (rule.Item != Runtime::Configuration->HealingPotion) {
        return 0;
    }
    return std::max(0, static_cast<int>(static_cast<float>(rule.Amount) * run.Difficulty.KeeperHealRemoval / 100.0f));
}

}  // namespace

// Rolls anew for each item whether taste counts. A draw that yields nothing is skipped, so the
// list can be shorter than count.
ItemList Game::GetRandomItemRewards(int count, const ItemList& previousItems, Engine::Random* random, bool upgraded,
                                    EItemRarity minimumRarity) const {
    Engine::Random roomRandom(Data->CurrentRoomSeed);
    Engine::Random& generator = random ? *random : roomRandom;
    const Settings candidates = DroppableCombatItems(minimumRarity, EItemRarity::Epic);
    ItemList rewards;
    for (int index = 0; index < count; ++index) {
        const bool completelyRandom = RollCompletelyRandom(generator);
        const ItemList avoided = Utils::ArrayUtils::Combine(rewards, previousItems);
        if (const PickupItemSetting* item = Draw(candidates, avoided, true, completelyRandom, generator)) {
            rewards.push_back(item->GenerateData(upgraded));
        }
    }
    return rewards;
}

const PickupItemSetting* Game::GetRandomItemReward(EItemRarity minimumRarity, Engine::Random* random,
                                                   const ItemList& previousItems) const {
    return GetRandomItemReward(minimumRarity, EItemRarity::Epic, random, previousItems);
}

// Removes the previous items from the candidates outright, where the list version merely gives
// them weight zero. A kind in previousItems can therefore not come back, even when no other is
// left.
const PickupItemSetting* Game::GetRandomItemReward(EItemRarity minimumRarity, EItemRarity maximumRarity,
                                                   Engine::Random* random, const ItemList& previousItems) const {
    Engine::Random roomRandom(Data->CurrentRoomSeed);
    Engine::Random& generator = random ? *random : roomRandom;
    Settings candidates = DroppableCombatItems(minimumRarity, maximumRarity);
    std::erase_if(candidates, [&previousItems](const PickupItemSetting* item) { return Holds(previousItems, item); });
    return Draw(candidates, {}, true, RollCompletelyRandom(generator), generator);
}

// One roll decides for the whole list, unlike item rewards. A perk the player owns stays a
// candidate as long as another copy can stack on it.
ItemList Game::GetRandomPerkRewards(int count, const ItemList& previousItems, Engine::Random* random,
                                    EPickupItemType perkType) const {
    Engine::Random roomRandom(Data->CurrentRoomSeed);
    Engine::Random& generator = random ? *random : roomRandom;
    const bool completelyRandom = RollCompletelyRandom(generator);
    const Settings candidates = ItemsWhere([&](const PickupItemSetting* item) {
        const std::shared_ptr<PickupItemData> owned = Data->FindPerk(item);
        return item->CanDrop(true) && item->Type == perkType && (!owned || item->CanStackOn(owned->PerkCount));
    });
    const bool useFortuneCards = perkType != EPickupItemType::FortuneCard;
    ItemList rewards;
    // The result of a draw is dereferenced at once, so an empty candidate list must end the loop
    // before the first draw.
    for (int index = 0; index < count && !candidates.empty(); ++index) {
        const ItemList avoided = Utils::ArrayUtils::Combine(rewards, previousItems);
        rewards.push_back(Draw(candidates, avoided, useFortuneCards, completelyRandom, generator)->GenerateData());
    }
    return rewards;
}

// Tags count for items of whatever type, the material just for combat items that have one.
void Game::RegisterChosenItem(const PickupItemSetting* item) {
    Data->AddTags(item->Tags);
    if (item->Type == EPickupItemType::Combat && item->Material) {
        ++Data->MaterialPreference[item->Material];
        Data->PreferredMaterialChanged = true;
    }
}

// Captive keys go into machines outside healing rooms, while door items, the potion cut and the
// treasure chests belong to healing rooms. A room without a claw machine gets an empty list.
ItemList Game::GetClawMachineStartItems(const RoomSetting& room, Engine::Random& random) const {
    ItemList items;
    if (!room.IsClawMachineRoom()) {
        return items;
    }
    const GameConfiguration& configuration = *Runtime::Configuration;
    const bool isHealing = room.RoomType == EMapTileType::Healing;
    if (!isHealing && room.SpawnCaptiveKeys) {
        AddOneOfEach(items, UntriedCaptiveKeys());
    }
    if (isHealing && room.SpawnSecretDoorItems && !Data->HasEnteredSecretRoom) {
        AddOneOfEach(items, MissingDoorItems(*Data));
    }
    for (const StartItem& rule : room.ClawMachineItems) {
        rule.AddTo(items, rule.Amount - (isHealing ? PotionsWithheld(rule, *Data) : 0), random);
    }
    if (isHealing && HasSpecialPerk(ESpecialPerkEffect::SpawnTreasureChests)) {
        AddOneOfEach(items, {configuration.MysteryChest, configuration.RareMysteryChest, configuration.MysteryPerk});
    }
    return items;
}

}  // namespace Gameplay
