/*
 * Counts items and reads machine and currency figures for expression trees. The nodes draw on
 * three sources reached through Game::Instance: the deck in the run's Data, the items now in the
 * claw machine, and the collected items held by its display. Two small helpers do the counting,
 * and each node supplies the test that an item must pass. Nothing is cached, so a result reflects
 * the state at the moment of the call.
 */
#include "gameplay/values/inventory_values.h"

#include <algorithm>
#include <set>

#include "engine/assets/fields.h"
#include "gameplay/items/collected_item_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/currency_setting.h"
#include "ui/hud/collected_item_display.h"

namespace Gameplay {

namespace {

// Converts the integer count to double, the type that GetValue returns.
template <typename List, typename Test>
double CountOf(const List& list, Test test) {
    return static_cast<double>(std::ranges::count_if(list, test));
}

template <typename Test>
double CountCombatItems(Test test) {
    return CountOf(Game::Instance->Data->Items, [&test](const std::shared_ptr<PickupItemData>& item) {
        // The type is tested first, so `test` sees combat items alone. That matters for a test
        // that remembers what it has seen, as the one in CountOfItemsInDeck does.
        return item->Setting->Type == EPickupItemType::Combat && test(*item);
    });
}

}  // namespace

FIELDS(CountOfItemsInDeck) {
    FIELD(OnlyCountDistinctItems);
    FIELD(IncludeStartingItems);
}

FIELDS(NumberOfTransmutedItemsInDeck) {}
FIELDS(NumberOfUpgradedItemsInDeck) {}

FIELDS(ItemCount) {
    FIELD(Filter);
    FIELD(MultipleFilters);
    FIELD(Filters);
}

// Writing `Filters` selects the list, and GetValue then ignores the single `Filter`.
bool ItemCount::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    MultipleFilters = node.Find("Filters") != nullptr;
    return false;
}

FIELDS(CollectedItemCount) {
    FIELD(Filter);
}

FIELDS(ClawMachineStat) {
    fields.Positional();
    FIELD(Stat).Required();
}

FIELDS(CurrencyAmount) {
    fields.Positional();
    FIELD(Currency).Required();
}

double CountOfItemsInDeck::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    // Lives for one call, so each evaluation starts with no kinds seen. The test captures it by
    // reference, and copies of the test therefore share the one set.
    std::set<const PickupItemSetting*> seen;
    return CountCombatItems([&](const PickupItemData& item) {
        // Starting items are rejected before the insertion, so they do not use up their kind. With
        // a starting sword, a found sword and two found shields, the distinct count without
        // starting items is 2: the found sword and the first shield. The second shield fails
        // because its setting is already in the set.
        return (IncludeStartingItems || !item.IsStartingItem) &&
               (!OnlyCountDistinctItems || seen.insert(item.Setting).second);
    });
}

double NumberOfTransmutedItemsInDeck::GetValue(const CombatantData* /*data*/,
                                               const std::vector<BaseValue>& /*baseValues*/) const {
    return CountCombatItems([](const PickupItemData& item) { return item.HasBeenTransmuted(); });
}

double NumberOfUpgradedItemsInDeck::GetValue(const CombatantData* /*data*/,
                                             const std::vector<BaseValue>& /*baseValues*/) const {
    // An item that is both upgraded and crafted still counts once.
    return CountCombatItems([](const PickupItemData& item) { return item.HasBeenUpgraded || item.WasCrafted; });
}

double ItemCount::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    return CountOf(Game::Instance->ClawMachine->CurrentItems, [this](Engine::Ref<PickupItem> item) {
        const auto accepts = [item](const EffectTarget& filter) { return filter.IsTarget(item); };
        // An empty `Filters` list accepts every item, as all_of holds for an empty range. With two
        // filters an item must pass both, so adding a filter can only lower the count.
        return MultipleFilters ? std::ranges::all_of(Filters, accepts) : accepts(Filter);
    });
}

double CollectedItemCount::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    // Tests the stored item data, whereas ItemCount tests the items in the machine themselves.
    return CountOf(Game::Instance->ClawMachine->CollectedItemDisplay->AllCollectedItems,
                   [this](const auto& collected) { return Filter.IsTarget(collected->ItemData.get()); });
}

double ClawMachineStat::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    const ClawMachine& machine = *Game::Instance->ClawMachine;
    switch (Stat) {
        case EClawMachineStats::NumberOfItemsThisTurn:
            return machine.NumberOfItemsThisTurn;
        case EClawMachineStats::WaterLevel:
            // Without a box there is no water to measure, so the level reads 0. The other figures
            // come straight from the machine.
            return machine.ClawMachineBox ? machine.ClawMachineBox->WaterLevel->GetWaterLevel() : 0.0;
        case EClawMachineStats::CollectedFluffThisTurn:
            return machine.CollectedFluffThisTurn;
        case EClawMachineStats::NumberOfIdenticalItemsThisTurn:
            return machine.IdenticalCollectedItemCount;
        case EClawMachineStats::HauntedItemsCollectedThisTurn:
            return machine.HauntedItemsCollectedThisTurn;
    }
    return 0.0;
}

double CurrencyAmount::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    return Game::Instance->GetCurrency(Currency);
}

}  // namespace Gameplay
