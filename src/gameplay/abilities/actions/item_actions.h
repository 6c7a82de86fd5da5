#pragma once

#include <memory>

#include "gameplay/abilities/ability_action.h"
#include "gameplay/abilities/effect_target.h"
#include "gameplay/values/calculated_value.h"

namespace Engine {
class ParticleSystem;
}

namespace Gameplay {

class ClawMachine;
class StatusEffectSetting;

/// Drops new items into the machine. Of the three flags that name a source, `CompletelyRandomItem` wins.
struct AddItemSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(AddItemSetting);

    bool RandomItemFromDeck = false;
    bool CompletelyRandomItem = false;
    bool ItemFromStatusEffect = false;  ///< Gives back the item that the reacting stack holds, whatever the amount.
    const PickupItemSetting* Item = nullptr;
    bool Upgraded = false;
    bool ApplyMaterialFromCurrentItem = false;
    std::shared_ptr<CalculatedValue> ItemAmount = MakeItemBaseValue();
    bool NoDelay = false;  ///< The ability goes on while the items drop in.
    bool TriggerInMysteryRooms = false;
    bool HasMaximum = false;
    std::shared_ptr<CalculatedValue> MaximumAmount = MakeNumber();

    void Validate(Engine::Validation& check) const;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;

    int CalculateCount(const AbilityData& data) const;
    Engine::Task AddTo(ClawMachine& machine, const AbilityData& data) const;
};

struct DestroyItemSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(DestroyItemSetting);

    std::shared_ptr<CalculatedValue> PercentageOfItems = MakeItemBaseValue();  ///< A fraction: 0.5 is half.
    EffectTarget TargetItems;
    bool ShowParticleEffect = false;
    Engine::Ref<Engine::ParticleSystem> Particles;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

/// Puts an item effect on random matching items that do not have it yet.
struct ApplyItemEffectAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(ApplyItemEffectAction);

    const ItemEffectSetting* Effect = nullptr;
    EffectTarget TargetItems;
    std::shared_ptr<CalculatedValue> TargetCount = MakeItemBaseValue();

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

struct ReplaceItemAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(ReplaceItemAction);

    EffectTarget TargetItems;
    bool ReAddToSpawnlist = false;
    bool ReplaceAllItems = false;
    std::shared_ptr<CalculatedValue> TargetCount = MakeItemBaseValue();
    const PickupItemSetting* ReplacementItem = nullptr;
    bool Upgraded = false;
    bool SpawnMultipleItems = false;  ///< Each item bursts into `ItemCount` new ones in place of changing.
    std::shared_ptr<CalculatedValue> ItemCount = MakeItemBaseValue();
    bool KeepItemCollider = false;
    bool KeepItemMaterial = false;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;

    void ChangeInPlace(PickupItem& item) const;
};

/// Takes combat items, the rarer ones first, out of the machine and into stacks on the target.
struct StealItemAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(StealItemAction);

    const StatusEffectSetting* StolenItemEffect = nullptr;
    std::shared_ptr<CalculatedValue> Amount = MakeNumber(1.0f);
    bool ShowParticleEffect = false;
    Engine::Ref<Engine::ParticleSystem> Particles;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

struct TransmuteItemAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(TransmuteItemAction);

    EffectTarget TargetItems;
    bool UseThisItemMaterial = false;
    const ItemMaterialSetting* Material = nullptr;
    std::shared_ptr<CalculatedValue> ItemCount = MakeItemBaseValue();

    void Validate(Engine::Validation& check) const;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

}  // namespace Gameplay
