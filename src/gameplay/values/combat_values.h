#pragma once

#include <string>

#include "gameplay/items/special_perk_effect_type.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

class StatusEffectSetting;

enum class ECombatantStats {
    Block = 0,
    Strength = 1,
    MaxHealth = 2,
    CurrentHealth = 3,
};

enum class EPlayerStat {
    MaxRetainedBlock = 0,
    MaxRetainedDodge = 1,
    CriticalHitChance = 2,
    CriticalHitDamage = 3,
    PetDamage = 4,
    SpikeDamageIncrease = 5,
};

/// `FirstEnemy` is the one nearest the fighter, which is the last of the encounter's list.
enum class EEvaluationTarget {
    Player = 0,
    FirstEnemy = 1,
    LastEnemy = 2,
    PreviousTarget = 3,
    CurrentTarget = 4,
};

enum class EIncomingAbilityStat {
    TotalIncomingDamage = 0,
    HealthDamage = 1,
    BlockedDamage = 2,
    IncomingHeal = 3,
    BlockIncrease = 4,
    StrengthIncrease = 5,
    CriticalHealthDamage = 6,
    TotalOutgoingDamage = 7,
    OutgoingCriticalHealthDamage = 8,
    OutgoingHealthDamage = 9,
    OutgoingHeal = 10,
    TotalDodgedDamage = 11,
    CoinsAdded = 12,
    CoinsRemoved = 13,
    CoinsCollected = 14,
    EnemyKilled = 15,
};

/// The fighter's own base value of that name, whoever asks; 0 when there is none.
class FighterBaseValue final : public CalculatedValue {
    REFLECT(FighterBaseValue, CalculatedValue);

public:
    std::string ValueName;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// A number of the combatant, or of the fighter; health is rounded up.
class CombatantStat final : public CalculatedValue {
    REFLECT(CombatantStat, CalculatedValue);

public:
    bool TakeFighterStat = false;
    ECombatantStats Stat = ECombatantStats::Block;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// A modifier of the run; 0 for anyone but the fighter.
class PlayerStat final : public CalculatedValue {
    REFLECT(PlayerStat, CalculatedValue);

public:
    EPlayerStat Stat = EPlayerStat::MaxRetainedBlock;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// How many perks and pets bring an effect; 0 for anyone but the fighter.
class PlayerPerkEffectCount final : public CalculatedValue {
    REFLECT(PlayerPerkEffectCount, CalculatedValue);

public:
    ESpecialPerkEffect PerkEffect = ESpecialPerkEffect::None;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// The stacks of a status effect on the combatant, or on `Target` if there is such a one.
class StatusEffectCount final : public CalculatedValue {
    REFLECT(StatusEffectCount, CalculatedValue);

public:
    const StatusEffectSetting* StatusEffect = nullptr;
    bool DifferentTarget = false;
    EEvaluationTarget Target = EEvaluationTarget::Player;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

class EnemyCount final : public CalculatedValue {
    REFLECT(EnemyCount, CalculatedValue);

public:
    bool OnlyCountEnemiesWithEffect = false;
    const StatusEffectSetting* StatusEffect = nullptr;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

/// A figure of the last ability that the combatant used or suffered.
class LastIncomingAbilityStats final : public CalculatedValue {
    REFLECT(LastIncomingAbilityStats, CalculatedValue);

public:
    EIncomingAbilityStat Stat = EIncomingAbilityStat::TotalIncomingDamage;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

}  // namespace Gameplay
