#pragma once

#include <memory>
#include <vector>

#include "gameplay/abilities/ability.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/abilities/item_effects/item_condition.h"
#include "gameplay/abilities/perk_ability_target.h"

namespace Gameplay {

/// One thing that a machine effect does.
struct MachineAction {
    REFLECT_STRUCT(MachineAction);

    bool Enabled = false;  ///< Set by the action's mere presence in content.

    virtual ~MachineAction() = default;
    /// `data` names the combatant whose event it is, and reads the values of `item`.
    virtual Engine::Task Execute(AbilityData data, Engine::Ref<PickupItem> item) const = 0;

    void AfterLoad() { Enabled = true; }
};

struct ExecuteAbility final : MachineAction {
    using Super = MachineAction;
    REFLECT_STRUCT(ExecuteAbility);

    std::vector<Gameplay::Ability> Ability;

    Engine::Task Execute(AbilityData data, Engine::Ref<PickupItem> item) const override;
};

/// Blows the neighbours away; the item is gone afterwards.
struct ExplodeEffect final : MachineAction {
    using Super = MachineAction;
    REFLECT_STRUCT(ExplodeEffect);

    std::shared_ptr<CalculatedValue> Radius = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> Strength = MakeItemBaseValue();

    Engine::Task Execute(AbilityData data, Engine::Ref<PickupItem> item) const override;
};

/// Turns the item into another.
struct ReplaceEffect final : MachineAction {
    using Super = MachineAction;
    REFLECT_STRUCT(ReplaceEffect);

    const PickupItemSetting* ItemReplacement = nullptr;
    bool KeepUpgrade = false;
    bool KeepMaterial = false;

    Engine::Task Execute(AbilityData data, Engine::Ref<PickupItem> item) const override;
};

/// Makes new items where the item lies.
struct SpawnItemEffect final : MachineAction {
    using Super = MachineAction;
    REFLECT_STRUCT(SpawnItemEffect);

    const PickupItemSetting* ItemToSpawn = nullptr;
    std::shared_ptr<CalculatedValue> SpawnAmount = MakeItemBaseValue();
    bool SpawnUpgraded = false;
    bool DestroyItem = false;

    Engine::Task Execute(AbilityData data, Engine::Ref<PickupItem> item) const override;
};

/// How an item reacts to an event of the fight while it still lies in the machine.
struct MachineEffect {
    REFLECT_STRUCT(MachineEffect);

    AbilityTriggerType EffectTrigger = AbilityTriggerType::OnTurnStart;
    EPerkAbilityTarget EffectTarget = EPerkAbilityTarget::Fighter;
    std::vector<ItemCondition> Conditions;

    // In the order in which they run
    ExecuteAbility Ability;
    ExplodeEffect Explode;
    ReplaceEffect Replace;
    SpawnItemEffect SpawnItems;

    bool ShowParticleEffect = false;  ///< Not heeded: `Particles` play whenever they are set.
    Engine::Ref<Engine::ParticleSystem> Particles;

    Engine::Task Execute(Engine::Ref<Combatant> combatant, Engine::Ref<PickupItem> item, Engine::Random& rnd) const;
    bool CheckConditions(const PickupItem& pickupItem) const { return ItemCondition::CheckAll(Conditions, pickupItem); }
};

}  // namespace Gameplay
