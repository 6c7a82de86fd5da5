/*
 * Builds the items and perks that a run starts with. GenerateDeck gathers items from one or two
 * rule lists, while GeneratePerks either draws from the perk rules or takes all perks, depending
 * on the configuration. Both mark their results as starting items last, once the list is complete.
 */
#include "gameplay/settings/start_configuration.h"

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/settings/currency_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace Gameplay {

namespace {

constexpr int kTrialStackSize = 3;

// Generates one entry per configured perk: stackable ones get a count of 3, the rest 1.
ItemList EveryPerk() {
    ItemList perks;
    for (const PickupItemSetting* item : Platforms::Runtime::Configuration->Items) {
        if (item->Type == EPickupItemType::Perk) {
            perks.push_back(item->GenerateData());
            perks.back()->PerkCount = item->IsStackable ? kTrialStackSize : 1;
        }
    }
    return perks;
}

ItemList DrawPerks(const std::vector<StartItem>& rules) {
    Engine::Random random = Engine::Random::Unseeded();
    ItemList perks;
    for (const StartItem& rule : rules) {
        // GetItem is asked only after the rule decides to add something; a null result is skipped
        // as well.
        if (std::shared_ptr<PickupItemData> perk = rule.ShouldAddItem(random) ? rule.GetItem(random) : nullptr) {
            // The rule's Amount becomes the stack size of a single entry, not a number of entries.
            perk->PerkCount = rule.Amount;
            perks.push_back(std::move(perk));
        }
    }
    return perks;
}

}  // namespace

FIELDS(StartCurrency) {
    FIELD(Currency).Required();
    FIELD(Amount);
}

FIELDS(StartConfiguration) {
    FIELD(UseAsDailyChallengeDeck);
    FIELD(NotCompatibleFighters);
    FIELD(MaxItemsPerRound);
    FIELD(ClawTimer);
    FIELD(ItemScale);
    FIELD(ClawSlots);
    FIELD(FluffCount);
    FIELD(Items);
    FIELD(CharacterSpecificItems);
    FIELD(Currency);
    FIELD(Claws);
    FIELD(Perks);
    FIELD(DefaultClaw);
}

ItemList StartConfiguration::GenerateDeck(bool includeCharacterSpecificItems) const {
    // One generator serves both lists, so the second continues the sequence of the first.
    Engine::Random random = Engine::Random::Unseeded();
    ItemList deck;
    AddStartItems(deck, Items, random);
    if (includeCharacterSpecificItems) {
        AddStartItems(deck, CharacterSpecificItems, random);
    }
    MarkAsStartingItems(deck);
    return deck;
}

ItemList StartConfiguration::GeneratePerks() const {
    // With AllItems set, the rules in Perks are not drawn at all.
    ItemList perks = Platforms::Runtime::Configuration->AllItems ? EveryPerk() : DrawPerks(Perks);
    MarkAsStartingItems(perks);
    return perks;
}

}  // namespace Gameplay
