/*
 * Turns a reward rule from content into a concrete item. `LoadShorthand` derives the kind of
 * reward from the keys that are present, `GetItem` then picks an item setting through `ChooseItem`
 * and generates a record from it. Random items and perks come from the running game, so
 * `Game::Instance` must exist for those two kinds.
 */
#include "gameplay/items/item_reward.h"

#include "engine/assets/fields.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "utils/array_utils.h"

namespace Gameplay {

FIELDS(ItemReward) {
    fields.Positional();
    FIELD(RewardType);
    FIELD(Item);
    FIELD(Items);
    FIELD(MinimumRarity);
    FIELD(HasMaximumRarity);
    FIELD(MaximumRarity);
    FIELD(Upgraded);
}

void ItemReward::Validate(Engine::Validation& check) const {
    check.Require(RewardType != EItemRewardType::SpecificItem || Item, "Item", "a specific reward needs its item");
}

// `Item` wins when both keys are present. With neither key, `RewardType` keeps the value it had.
bool ItemReward::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    HasMaximumRarity = node.Find("MaximumRarity") != nullptr;
    if (node.Find("Item") || node.Find("Items")) {
        RewardType = node.Find("Item") ? EItemRewardType::SpecificItem : EItemRewardType::RandomItemFromList;
    }
    return false;
}

// A perk draw is not counted here, although `GetItem` does return a record for it.
bool ItemReward::IsItem() const {
    return RewardType != EItemRewardType::None && RewardType != EItemRewardType::RandomPerk;
}

// Perks arrive as finished records, so `Upgraded` has no effect on them.
std::shared_ptr<PickupItemData> ItemReward::GetItem(Engine::Random& random, const ItemList& previousItems) const {
    if (RewardType == EItemRewardType::RandomPerk) {
        const ItemList perks = Game::Instance->GetRandomPerkRewards(1, previousItems, &random, EPickupItemType::Perk);
        return perks.empty() ? nullptr : perks.front();
    }
    const PickupItemSetting* setting = ChooseItem(random);
    return setting ? setting->GenerateData(Upgraded) : nullptr;
}

// `RandomPerk` ends in the default branch, which is why `GetItem` handles it beforehand.
const PickupItemSetting* ItemReward::ChooseItem(Engine::Random& random) const {
    switch (RewardType) {
        case EItemRewardType::SpecificItem:
            return Item;
        case EItemRewardType::RandomItemFromList:
            return Utils::ArrayUtils::RandomItem(Items, random);
        case EItemRewardType::RandomItem:
            return HasMaximumRarity ? Game::Instance->GetRandomItemReward(MinimumRarity, MaximumRarity, &random)
                                    : Game::Instance->GetRandomItemReward(MinimumRarity, &random);
        default:
            return nullptr;
    }
}

}  // namespace Gameplay
