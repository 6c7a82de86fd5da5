/*
 * Declares the two ability actions that change status effects, one applying and one removing, with
 * the enums that say which effects they touch. Content fills the public fields; `Validate` checks
 * that a single named effect is really given, and `ExecuteAction` then combines the fields when
 * the ability runs.
 */
#pragma once

#include <memory>
#include <vector>

#include "gameplay/abilities/ability_action.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

class StatusEffectSetting;

// The active choices read what the target already carries and so do nothing when it has no fitting
// effect. `SpecificEffect` and `RandomNewBuff` can bring effects it does not have yet.
enum class EApplyStatusEffectTarget {
    SpecificEffect = 0,
    AllActiveBuffs = 1,
    AllActiveDebuffs = 2,
    RandomNewBuff = 3,  ///< One stack of a random buff, as many times as the amount.
    RandomActiveBuff = 4,
    RandomActiveDebuff = 5,
};

struct ApplyStatusEffectSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(ApplyStatusEffectSetting);

    EApplyStatusEffectTarget TargetEffects = EApplyStatusEffectTarget::SpecificEffect;
    bool CalculateAddAmountOnTarget = false;
    bool CalculateAddAmountOnAttacker = false;  ///< Wins over the target, when there is an attacker.
    // Read only for `SpecificEffect`.
    const StatusEffectSetting* StatusEffect = nullptr;
    std::shared_ptr<CalculatedValue> AddAmount = MakeItemBaseValue();
    bool ReplaceExistingStacks = false;
    bool PlayerIsSourceOfEffect = false;
    bool TargetIsSourceOfEffect = false;  ///< Wins over the player.
    bool Multiply = false;                ///< Scales the target's stack in place of adding to it.
    bool Unavoidable = false;
    bool ResetTriggerCount = false;
    bool HasMaximumAfterScaling = false;
    // Counts only with `HasMaximumAfterScaling`; the default of 0 is therefore no cap by itself.
    int Maximum = 0;

    ApplyStatusEffectSetting() : AbilityAction(EAbilityTarget::FirstTarget) {}

    /// Whether it is aimed at the other side.
    bool IsDebuff() const { return TargetsOthers() && !TargetFriendlies; }

    void Validate(Engine::Validation& check) const;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
    bool IsHarmful() const override { return true; }

    double CalculateAmount(const AbilityData& data) const;
    std::vector<const StatusEffectSetting*> ChooseEffects(AbilityData& data) const;
    // `amount` and `multiply` are passed in and not read from the fields, because a random new
    // buff is applied as a single added stack whatever the fields say.
    Engine::Task ApplyEffect(AbilityData& data, const StatusEffectSetting* effect, double amount, bool multiply) const;
};

enum class EStatusEffectFilter { SingleEffect = 0, AllBuffs = 1, AllDebuffs = 2, AllEffects = 3, MultipleEffects = 4 };

struct RemoveStatusEffectSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(RemoveStatusEffectSetting);

    EStatusEffectFilter Filter = EStatusEffectFilter::SingleEffect;
    const StatusEffectSetting* StatusEffect = nullptr;
    // Read only for `MultipleEffects`.
    std::vector<const StatusEffectSetting*> StatusEffects;
    std::shared_ptr<CalculatedValue> RemoveAmount = MakeItemBaseValue();
    // Wins over `RemoveAmount`, which is still evaluated but then not used.
    bool RemoveAll = false;
    bool IgnoreMultiplier = false;

    void Validate(Engine::Validation& check) const;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;

    std::vector<const StatusEffectSetting*> ChooseEffects(const CombatantData& target) const;
};

}  // namespace Gameplay
