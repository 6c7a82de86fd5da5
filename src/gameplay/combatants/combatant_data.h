#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/abilities/status_effects/status_effect_types.h"
#include "gameplay/values/base_value.h"

namespace Gameplay {

class StatusEffectData;
class StatusEffectSetting;

/// The numbers of the latest hit, heal, block change and strength change that touched a combatant.
struct AttackData {
    double TotalIncomingDamage = 0.0;  ///< Before block.
    double TotalDodgedDamage = 0.0;
    double IncomingCriticalHealthDamage = 0.0;
    double IncomingHealthDamage = 0.0;
    double TotalOutgoingDamage = 0.0;
    double OutgoingCriticalHealthDamage = 0.0;
    double OutgoingHealthDamage = 0.0;
    double OutgoingHeal = 0.0;
    double BlockedDamage = 0.0;
    double IncomingHeal = 0.0;  ///< Before the cap at the maximum health.
    double BlockIncrease = 0.0;
    double StrengthIncrease = 0.0;
    bool HasKilledEnemy = false;
};

/// The values of a fighter, an enemy or a pet.
class CombatantData : public std::enable_shared_from_this<CombatantData> {
public:
    double Health = 0.0;
    double MaxHealth = 0.0;
    double Block = 0.0;
    double Strength = 0.0;
    std::vector<std::shared_ptr<StatusEffectData>> StatusEffects;  ///< In order of arrival.
    AttackData LastAttack;
    std::vector<BaseValue> BaseValues;
    bool HasDied = false;  ///< Refuses healing from the killing hit on.

    virtual ~CombatantData() = default;

    void InitBaseValues(const std::vector<BaseValue>& startValues);
    virtual bool IsEnemy() const { return false; }

    /// The oldest stack with that rule or of that kind, or null.
    std::shared_ptr<StatusEffectData> FindStatusEffect(ESpecialStatusEffect specialEffect) const;
    std::shared_ptr<StatusEffectData> FindStatusEffect(const StatusEffectSetting* setting) const;
    bool HasStatusEffect(ESpecialStatusEffect specialEffect) const;
    /// The amount of the oldest stack of that kind, or 0.
    double GetStatusEffectCount(const StatusEffectSetting* setting) const;

    // Sums over the stacks. Only the miss chance can be negative, and the damage reduction stops at 100
    double CalculateDamageReductionPercentageFromStatusEffects() const;
    double CalculateDamageIncreasePercentageFromStatusEffects() const;
    double CalculateCritChanceIncreasePercentageFromStatusEffects() const;
    double CalculateLuckyChanceIncreasePercentageFromStatusEffects() const;
    double CalculateDamageTakenPercentageIncreaseFromStatusEffects() const;
    double CalculateAttackDamageIncreaseFromStatusEffects() const;
    double CalculateAttackDamageDecreaseFromStatusEffects() const;
    double CalculateMissChanceFromStatusEffects() const;

    /// Stacks and the last attack are not saved.
    virtual void Save(Utils::BinaryWriter& writer) const;
    virtual void LoadInternal(Utils::BinaryReader& reader, std::uint32_t version);
};

}  // namespace Gameplay
