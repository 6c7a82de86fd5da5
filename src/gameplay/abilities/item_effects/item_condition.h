#pragma once

#include <vector>

#include "engine/assets/reflect.h"

namespace Gameplay {

class LiquidSetting;
class PickupItem;

/// One thing that can be asked of an item in the machine.
struct ItemConditionProperty {
    REFLECT_STRUCT(ItemConditionProperty);

    bool Enabled = false;  ///< Set by the property's mere presence in content.

    virtual ~ItemConditionProperty() = default;
    virtual bool Check(const PickupItem& item) const = 0;

    void AfterLoad() { Enabled = true; }
};

/// The item lies in one of `Liquids`.
struct Submerged final : ItemConditionProperty {
    using Super = ItemConditionProperty;
    REFLECT_STRUCT(Submerged);

    bool TriggerIfNotSubmerged = false;
    bool AnyLiquid = false;
    std::vector<const LiquidSetting*> Liquids;

    bool Check(const PickupItem& item) const override;
};

/// Holds when each of its enabled properties does.
struct ItemCondition {
    REFLECT_STRUCT(ItemCondition);

    Submerged IsSubmerged;

    bool Check(const PickupItem& item) const;
    static bool CheckAll(const std::vector<ItemCondition>& conditions, const PickupItem& item);
};

}  // namespace Gameplay
