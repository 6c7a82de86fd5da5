#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/items/item_types.h"
#include "gameplay/values/base_value.h"

namespace Gameplay {

class Ability;
class ClawMachine;
class ItemMaterialSetting;
class PickupItem;

/// One item of a run. Two records are the same item only when they are the same object: `ID` is not unique.
class PickupItemData : public std::enable_shared_from_this<PickupItemData> {
public:
    int PerkCount = 1;  ///< The size of a perk's stack.
    std::string ID;
    std::int32_t Seed = 0;  ///< Picks the item's colour and picture variant.
    bool HasBeenUpgraded = false;
    bool WasCrafted = false;
    bool IsStartingItem = false;
    int Cooldown = 0;  ///< Turns until the item returns to the machine.
    int AdditionalLuckyChance = 0;
    const PickupItemSetting* Setting = nullptr;
    std::vector<std::shared_ptr<ItemEffectData>> ActiveEffects;
    std::vector<BaseValue> BaseValues;
    const ItemMaterialSetting* Material = nullptr;

    /// Makes the body that stands for this item in the machine.
    Engine::Ref<PickupItem> CreateItem(Engine::Ref<ClawMachine> machine);
    /// A copy with a look of its own and without item effects.
    std::shared_ptr<PickupItemData> CreateDuplicate() const;
    /// The upgraded form, with this item's material and persistent values; null when there is none.
    std::shared_ptr<PickupItemData> GenerateUpdate() const;
    /// The upgraded form, or else what this item crafts into; null when there is neither.
    std::shared_ptr<PickupItemData> GenerateUpdateOrCraftNextItem() const;
    /// The plain form, which is this very item when it is not upgraded.
    std::shared_ptr<PickupItemData> RemoveUpgrade();
    bool CanBeUpgraded() const;
    bool CanBeUpgradedOrCrafted() const;
    bool HasBeenTransmuted() const;

    const std::vector<Ability>& GetAbilities(bool isEnemy = false) const;
    const std::vector<Ability>& GetLuckyAbilities() const;

    bool HasEffect(const ItemEffectSetting* effect) const;
    /// The record that this item holds of an effect, or null.
    std::shared_ptr<ItemEffectData> FindEffect(const ItemEffectSetting* effect) const;
    /// Takes `effect` on, or adds `source` (and a stack, if it stacks) to the record already held.
    void AddEffect(const void* source, std::shared_ptr<ItemEffectData> effect);
    void ResetItemEffects();

    /// Returns every value that is not persistent to where it started.
    void ResetBaseValues();
    /// Takes over the numbers of `source` for this item's persistent values.
    void CopyBaseValuesFromItem(const PickupItemData& source);
    /// Appends copies of `values`.
    void InitBaseValues(const std::vector<BaseValue>& values);
    BaseValue* GetBaseValue(std::string_view name);

    std::string GetName() const;
    std::string GetDescription() const;
    Engine::Color GetTextColor() const;
    Engine::Color GetBubbleColor() const;
    Engine::Color GetBackgroundColor() const;

    bool CompareBaseValues(const PickupItemData& other) const;
    /// Whether `other` has each of this item's effects, with as many stacks.
    bool CompareEffects(const PickupItemData& other) const;
    /// Whether the two can be shown as one stack.
    bool IsSimilarTo(const PickupItemData& other, bool compareEffects = true) const;

    void Save(Utils::BinaryWriter& writer) const;
    /// Null, with the record read to its end, when the content no longer has the item's kind.
    static std::shared_ptr<PickupItemData> Load(Utils::BinaryReader& reader, std::uint32_t version);
    /// Brings the base values of an old save up to date with the item's kind.
    void PostLoad(std::uint32_t version);

private:
    std::shared_ptr<PickupItemData> Regenerate(bool upgraded) const;
};

}  // namespace Gameplay
