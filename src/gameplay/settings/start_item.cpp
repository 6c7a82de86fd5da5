/*
 * Turns start item rules into new items for a deck. A rule is read from content, either as a short
 * text or as separate fields, and then checked for having something to produce. AddStartItems runs
 * the rules in order, and each rolls its spawn chance once before it creates its items. The
 * caller's random generator passes through every roll and draw, so the order of the rules affects
 * the results.
 */
#include "gameplay/settings/start_item.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {

namespace {

const PickupItemSetting* DrawItem(const std::vector<EffectTarget>& filters, Engine::Random& random) {
    // This is a copy of the configured list, so the erasing below leaves the configuration intact.
    std::vector<const PickupItemSetting*> candidates = Platforms::Runtime::Configuration->Items;
    // An item stays only if it can drop and passes every filter; with no filters, all droppable
    // items stay.
    std::erase_if(candidates, [&filters](const PickupItemSetting* item) {
        return !item->CanDrop(true) ||
               !std::ranges::all_of(filters, [item](const EffectTarget& filter) { return filter.IsTarget(item); });
    });
    const auto weight = [](const PickupItemSetting* item) { return item->CalculateDropProbability(true, false); };
    return Utils::ArrayUtils::RandomItemProbability(candidates, weight, random);
}

}  // namespace

FIELDS(StartItem) {
    FIELD(RandomItemThatMeetsFilter);
    FIELD(Filters);
    FIELD(Item);
    FIELD(Amount);
    FIELD(Upgraded);
    FIELD(CustomSpawnChance);
    FIELD(SpawnChancePercentage);
}

// Returns true when the node was a plain text and is fully read here, false when its fields still
// have to be loaded. Both flags follow from the mere presence of a field, so content need not set
// them.
bool StartItem::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader) {
    RandomItemThatMeetsFilter = node.Find("Filters") != nullptr;
    CustomSpawnChance = node.Find("SpawnChancePercentage") != nullptr;
    if (!node.IsScalar()) {
        return false;
    }
    std::string name = node.Text();
    if (const std::size_t space = name.find(' '); space != std::string::npos) {
        loader.Load(Amount, node.WithText(name.substr(0, space)));
        name.erase(0, space + 1);
    }
    // For `2 oar+`, Amount has taken the 2 and `oar+` is left; the plus sets Upgraded and is cut
    // off, so `oar` is looked up.
    Upgraded = name.ends_with('+');
    loader.Load(Item, node.WithText(name.substr(0, name.size() - (Upgraded ? 1 : 0))));
    return true;
}

void StartItem::Validate(Engine::Validation& check) const {
    check.Require(Item || RandomItemThatMeetsFilter, "Item", "a start item needs an item or filters");
}

bool StartItem::ShouldAddItem(Engine::Random& random) const {
    return !CustomSpawnChance || random.NextDouble() * 100.0 <= SpawnChancePercentage;
}

std::shared_ptr<PickupItemData> StartItem::GetItem(Engine::Random& random) const {
    const PickupItemSetting* setting = RandomItemThatMeetsFilter ? DrawItem(Filters, random) : Item;
    return setting ? setting->GenerateData(Upgraded) : nullptr;
}

// One roll decides for the whole batch: a rule with a 50 percent chance and a count of 4 never
// stops halfway. Each pass draws again, though, so a filter rule can add different items.
void StartItem::AddTo(ItemList& items, int count, Engine::Random& random) const {
    if (!ShouldAddItem(random)) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        if (std::shared_ptr<PickupItemData> item = GetItem(random)) {
            items.push_back(std::move(item));
        }
    }
}

void AddStartItems(ItemList& items, const std::vector<StartItem>& rules, Engine::Random& random) {
    for (const StartItem& rule : rules) {
        rule.AddTo(items, rule.Amount, random);
    }
}

void MarkAsStartingItems(const ItemList& items) {
    for (const std::shared_ptr<PickupItemData>& item : items) {
        item->IsStartingItem = true;
    }
}

}  // namespace Gameplay
