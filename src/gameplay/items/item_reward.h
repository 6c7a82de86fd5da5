#pragma once

#include <memory>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/core/random.h"
#include "gameplay/items/item_types.h"

namespace Gameplay {

enum class EItemRewardType { None = 0, SpecificItem = 1, RandomItemFromList = 2, RandomItem = 3, RandomPerk = 4 };

/// The rule for a prize: what a chest holds, or what a gambling machine pays.
struct ItemReward {
    REFLECT_STRUCT(ItemReward);

    EItemRewardType RewardType = EItemRewardType::None;
    const PickupItemSetting* Item = nullptr;
    std::vector<const PickupItemSetting*> Items;
    EItemRarity MinimumRarity = EItemRarity::Normal;
    bool HasMaximumRarity = false;
    EItemRarity MaximumRarity = EItemRarity::Epic;
    bool Upgraded = false;

    bool IsItem() const;
    /// A new item, or null when nothing qualifies. Only a perk draw avoids `previousItems`.
    std::shared_ptr<PickupItemData> GetItem(Engine::Random& random, const ItemList& previousItems = {}) const;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);

    void Validate(Engine::Validation& check) const;

private:
    const PickupItemSetting* ChooseItem(Engine::Random& random) const;
};

}  // namespace Gameplay
