/*
 * Turns a combatant's stacks into the numbers that the fight calculates with, and saves its
 * lasting values. Most of the calculations are one sum over the stacks with a given rule,
 * differing in the setting's value they multiply by and in how they limit the result. Nothing is
 * cached, so a changed stack counts from the next call on. Lookups stop at the first match, while
 * the sums take in every matching stack.
 */
#include "gameplay/combatants/combatant_data.h"

#include <algorithm>

#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "utils/binary_stream.h"

namespace Gameplay {
namespace {

using ValuePerUnit = std::shared_ptr<CalculatedValue> StatusEffectSetting::*;

// `value` is a pointer to a member and picks which of the setting's values counts. Stacks of 3 at
// 5 each and 2 at 10 each give 3 * 5 + 2 * 10 = 35.
double SumStacks(const CombatantData& data, ESpecialStatusEffect rule, ValuePerUnit value) {
    double sum = 0.0;
    for (const auto& stack : data.StatusEffects) {
        // The check comes before the value is followed, so only settings with this rule need to
        // have that value.
        if (stack->Setting->SpecialEffect == rule) {
            sum += (stack->Setting->*value)->GetValue(&data, stack->BaseValues) * stack->Amount;
        }
    }
    return sum;
}

double SumBonus(const CombatantData& data, ESpecialStatusEffect rule, ValuePerUnit value) {
    // The limit applies to the total and not to each stack: 10 and -4 give 6, 10 and -15 give 0.
    return std::max(SumStacks(data, rule, value), 0.0);
}

double CalculateFrostBonus(const CombatantData& data) {
    if (!data.IsEnemy() || !Game::HasSpecialPerk(ESpecialPerkEffect::FrostIncreasesDamage)) {
        return 0.0;
    }
    double frost = 0.0;
    for (const auto& stack : data.StatusEffects) {
        // Any stack marked as frost counts here, whatever its special rule. Amounts of 4 and 2 at
        // an increase of 5 add 30.
        frost += stack->Setting->IsFrost ? stack->Amount : 0.0;
    }
    return frost * Game::Instance->Data->FrostDamageIncrease;
}

}  // namespace

void CombatantData::InitBaseValues(const std::vector<BaseValue>& startValues) {
    // Without this reset, values used again after a death would go on refusing healing.
    HasDied = false;
    BaseValues = startValues;
}

std::shared_ptr<StatusEffectData> CombatantData::FindStatusEffect(ESpecialStatusEffect specialEffect) const {
    const auto found = std::ranges::find(StatusEffects, specialEffect,
                                         [](const auto& stack) { return stack->Setting->SpecialEffect; });
    return found != StatusEffects.end() ? *found : nullptr;
}

std::shared_ptr<StatusEffectData> CombatantData::FindStatusEffect(const StatusEffectSetting* setting) const {
    // Settings are compared by address, so two settings with equal contents are still different
    // kinds.
    const auto found = std::ranges::find(StatusEffects, setting, &StatusEffectData::Setting);
    return found != StatusEffects.end() ? *found : nullptr;
}

bool CombatantData::HasStatusEffect(ESpecialStatusEffect specialEffect) const {
    return FindStatusEffect(specialEffect) != nullptr;
}

double CombatantData::GetStatusEffectCount(const StatusEffectSetting* setting) const {
    const auto stack = FindStatusEffect(setting);
    // Further stacks of the same kind are not added.
    return stack ? stack->Amount : 0.0;
}

double CombatantData::CalculateDamageReductionPercentageFromStatusEffects() const {
    // Reductions of 60 and 70 count as 100, so stacks can take away all of the damage but not turn
    // it negative.
    return std::min(
        SumBonus(*this, ESpecialStatusEffect::ReduceDamageDealt, &StatusEffectSetting::DamageReductionPercentage),
        100.0);
}

double CombatantData::CalculateDamageIncreasePercentageFromStatusEffects() const {
    return SumBonus(*this, ESpecialStatusEffect::IncreaseDamageDealt,
                    &StatusEffectSetting::DamageDealtIncreasePercentage);
}

double CombatantData::CalculateCritChanceIncreasePercentageFromStatusEffects() const {
    return SumBonus(*this, ESpecialStatusEffect::IncreaseCritChance, &StatusEffectSetting::CritChanceIncrease);
}

double CombatantData::CalculateLuckyChanceIncreasePercentageFromStatusEffects() const {
    return SumBonus(*this, ESpecialStatusEffect::IncreaseLuckyChance, &StatusEffectSetting::LuckyChanceIncrease);
}

double CombatantData::CalculateDamageTakenPercentageIncreaseFromStatusEffects() const {
    const double sum = SumStacks(*this, ESpecialStatusEffect::IncreaseDamageTaken,
                                 &StatusEffectSetting::DamageTakenIncreasePercentage);
    // Frost is added before the limit, so a negative sum eats into it: -20 and 30 of frost leave
    // 10. Below zero the result is 0, so these stacks cannot make a hit weaker.
    return std::max(sum + CalculateFrostBonus(*this), 0.0);
}

double CombatantData::CalculateAttackDamageIncreaseFromStatusEffects() const {
    return SumBonus(*this, ESpecialStatusEffect::IncreaseAttackDamage,
                    &StatusEffectSetting::AbsoluteAttackDamageIncrease);
}

double CombatantData::CalculateAttackDamageDecreaseFromStatusEffects() const {
    return SumBonus(*this, ESpecialStatusEffect::DecreaseAttackDamage,
                    &StatusEffectSetting::AbsoluteAttackDamageDecrease);
}

double CombatantData::CalculateMissChanceFromStatusEffects() const {
    // No lower limit here: RollMiss treats a chance of zero or less as no miss.
    return SumStacks(*this, ESpecialStatusEffect::IncreaseMissChance, &StatusEffectSetting::MissChance);
}

void CombatantData::Save(Utils::BinaryWriter& writer) const {
    // The order of these writes is the format, and LoadInternal has to read in the same order.
    writer.WriteDouble(Health);
    writer.WriteDouble(MaxHealth);
    writer.WriteDouble(Block);
    writer.WriteDouble(Strength);
    SaveBaseValues(writer, BaseValues);
}

void CombatantData::LoadInternal(Utils::BinaryReader& reader, std::uint32_t version) {
    Health = reader.ReadDouble();
    MaxHealth = reader.ReadDouble();
    Block = reader.ReadDouble();
    Strength = reader.ReadDouble();
    // Only the base values depend on the version. HasDied and the stacks keep whatever they held
    // before loading.
    BaseValues = LoadBaseValues(reader, version);
}

}  // namespace Gameplay
