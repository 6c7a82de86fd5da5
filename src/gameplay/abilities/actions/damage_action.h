#pragma once

#include <memory>

#include "gameplay/abilities/ability_action.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

/// The attacker's half of a hit: works out the damage and hands it to `Combatant::GetAttacked`.
struct DamageSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(DamageSetting);

    std::shared_ptr<CalculatedValue> DamageAmount = MakeItemBaseValue();
    bool IgnoreArmor = false;
    bool IgnoreAttackDamageModifiers = false;  ///< Leaves out strength and flat bonuses.
    bool IgnoreDamageModifiers = false;        ///< Leaves out percentage bonuses, run multipliers and spread damage.
    bool DontTriggerOnAttackEffects = false;   ///< An indirect hit: not dodged, reflected or answered by spikes.
    bool CanCrit = false;
    std::shared_ptr<CalculatedValue> BaseCritChance = MakeNumber();  ///< Percent, on top of the run's.

    DamageSetting() : AbilityAction(EAbilityTarget::FirstTarget) {}

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
    bool IsHarmful() const override { return true; }

    double CalculateBaseDamage(const AbilityData& data, const CombatantData& dealer) const;
    bool RollCritical(AbilityData& data, const CombatantData& dealer) const;
};

}  // namespace Gameplay
