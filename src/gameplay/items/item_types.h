#pragma once

#include <memory>
#include <vector>

namespace Gameplay {

class PickupItemData;
class PickupItemSetting;

/// Items have identity: the deck, the machine and the screens share the same records.
using ItemList = std::vector<std::shared_ptr<PickupItemData>>;

enum class EPickupItemType {
    Combat = 0,
    Perk = 1,
    Healing = 2,
    Filler = 3,
    LuckyPaw = 4,
    Mystery = 5,
    Skin = 6,
    FortuneCard = 7,
    SecretDoorItem = 8,
    DailyChallengePerk = 9,
};

enum class EItemRarity {
    DontDrop = 0,
    Normal = 1,
    Rare = 2,
    Epic = 3,
};

/// Flags; written in content as a list.
enum class EItemProperty {
    None = 0,
    Ethereal = 1,
    Brittle = 2,
    Lucky = 4,
};

enum class EItemGroup {
    None = 0,
    Fluff = 1,
};

/// What an item is good for. The tags of the player's picks steer later rewards. Saves hold the numbers.
enum class EItemTag {
    None = 0,
    DealDamage = 1,
    ReduceDamage = 2,
    Block = 3,
    Strength = 4,
    Healing = 5,
    CriticalHits = 6,
    Poison = 7,
    Coins = 8,
    Pets = 9,
    Water = 10,
    HaveMoreItems = 11,
    HaveLessItems = 12,
    SelfDamage = 13,
    Buffs = 14,
    Fluff = 15,
    Frost = 16,
    Spikes = 17,
    Dodge = 18,
    PickupOneItem = 19,
    PickupManyItems = 20,
    Metal = 21,
    Plastic = 22,
    Glass = 23,
    Cloth = 24,
    Ice = 25,
    Wood = 26,
    Lucky = 27,
    Burning = 28,
    ShrinkItems = 29,
    HauntedItems = 30,
    TransmuteItems = 31,
};

}  // namespace Gameplay
