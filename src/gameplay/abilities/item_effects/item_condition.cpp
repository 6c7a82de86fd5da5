/*
 * Answers whether an item in the machine meets the conditions set in content, from a single
 * property up to a whole list.
 */
#include "gameplay/abilities/item_effects/item_condition.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/liquid/liquid_setting.h"

namespace Gameplay {

FIELDS(ItemConditionProperty) {}

FIELDS(Submerged) {
    FIELD(TriggerIfNotSubmerged);
    FIELD(AnyLiquid);
    FIELD(Liquids);
}

bool Submerged::Check(const PickupItem& item) const {
    const LiquidSetting* liquid = nullptr;
    // `IsSubmerged` must come first, as it fills in the `liquid` that is then looked up.
    const bool matches = item.IsSubmerged(liquid) && (AnyLiquid || std::ranges::count(Liquids, liquid) > 0);
    // The flag inverts the whole match: with it set, an item in a liquid that is not listed passes
    // too.
    return matches != TriggerIfNotSubmerged;
}

FIELDS(ItemCondition) {
    FIELD(IsSubmerged);
}

bool ItemCondition::Check(const PickupItem& item) const {
    return !IsSubmerged.Enabled || IsSubmerged.Check(item);
}

// An empty list holds for every item.
bool ItemCondition::CheckAll(const std::vector<ItemCondition>& conditions, const PickupItem& item) {
    return std::ranges::all_of(conditions, [&item](const ItemCondition& condition) { return condition.Check(item); });
}

}  // namespace Gameplay
