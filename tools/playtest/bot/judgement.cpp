/*
 * Scores items by rarity, upgrades, tags, the deck and the fighter's health, so that the bot can
 * compare them. One score is for owning an item, the other for grabbing it from the machine now.
 * Scores that look at the deck or at health read the current run, so one must be in progress.
 */
#include "playtest/bot/judgement.h"

#include <algorithm>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"

namespace Playtest {
namespace {

using Gameplay::EItemRarity;
using Gameplay::EItemTag;
using Gameplay::EPickupItemType;

float RarityWorth(const Gameplay::PickupItemData& item) {
    const float upgrade = item.HasBeenUpgraded ? 0.4f : 0.0f;
    switch (item.Setting->Rarity) {
        case EItemRarity::Epic:
            return 2.0f + upgrade;
        case EItemRarity::Rare:
            return 1.5f + upgrade;
        default:
            return 1.0f + upgrade;
    }
}

/// The share of the deck that has a tag in common with the item.
float Kinship(const Gameplay::PickupItemSetting& item) {
    const Gameplay::ItemList& deck = RunningGame()->Data->Items;
    const auto kin =
        std::ranges::count_if(deck, [&item](const auto& other) { return other->Setting->HasAnyTag(item.Tags); });
    return deck.empty() ? 0.0f : static_cast<float>(kin) / static_cast<float>(deck.size());
}

bool IsInDeck(const Gameplay::PickupItemSetting& item) {
    return std::ranges::any_of(RunningGame()->Data->Items, [&item](const auto& own) { return own->Setting == &item; });
}

}  // namespace

Gameplay::Game* RunningGame() {
    Gameplay::Game* game = Gameplay::Game::Instance;
    // A game without data counts as no run, so callers need only one null check before they use
    // `Data`.
    return game && game->Data ? game : nullptr;
}

float HealthShare() {
    const Gameplay::FighterData& fighter = *RunningGame()->Data->Fighter;
    return static_cast<float>(fighter.Health / fighter.MaxHealth);
}

// A rare item that blocks, with a kinship of 0.25, scores 1.5 + 0.25 + 0.3 = 2.05; as a starting
// item it would score 1.55.
float WorthOwning(const Gameplay::PickupItemData& item) {
    const Gameplay::PickupItemSetting& setting = *item.Setting;
    const bool isBasic = setting.HasAnyTag({EItemTag::DealDamage, EItemTag::Block, EItemTag::Healing});
    return RarityWorth(item) + Kinship(setting) + (isBasic ? 0.3f : 0.0f) - (item.IsStartingItem ? 0.5f : 0.0f);
}

float WorthGrabbing(const Gameplay::PickupItemData& item) {
    const Gameplay::PickupItemSetting& setting = *item.Setting;
    if (setting.Type == EPickupItemType::Filler) {
        return 0.0f;
    }
    // Worth more the worse the fighter fares: 0.3 at full health, 1.8 at a quarter. It must come
    // before the next test, which would give items of the healing type a flat 3.
    if (setting.Type == EPickupItemType::Healing || setting.HasTag(EItemTag::Healing)) {
        return 2.0f * (1.0f - HealthShare()) + 0.3f;
    }
    if (setting.Type != EPickupItemType::Combat) {
        // Above any combat item, since an upgraded epic one reaches only 2.4.
        return 3.0f;
    }
    // All three signs are needed, so an item from the player's own deck is never junk.
    const bool isJunk = setting.Rarity == EItemRarity::DontDrop && setting.Tags.empty() && !IsInDeck(setting);
    return isJunk ? -0.7f : RarityWorth(item);
}

}  // namespace Playtest
