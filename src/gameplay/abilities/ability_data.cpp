/*
 * Points the amounts of an ability at an item's base values and evaluates them for the user.
 */
#include "gameplay/abilities/ability_data.h"

#include "gameplay/items/pickup_item_data.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

void AbilityData::TakeItem(const std::shared_ptr<PickupItemData>& item) {
    ReadValuesOf(item);
    // Replaces the effects of an earlier item.
    Modifications = item->ActiveEffects;
}

double AbilityData::Evaluate(const CalculatedValue& value) const {
    return value.GetValue(SourceData.get(), *BaseValues);
}

}  // namespace Gameplay
