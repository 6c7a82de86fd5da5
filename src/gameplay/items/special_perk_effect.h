/*
 * Describes a special effect as plain data: a kind, plus a wide set of parameters of which a given
 * kind uses its own few. SpecialPerkEffectData then pairs such a description with the base numbers
 * of whatever brings it, so that one description can serve several bringers with different
 * numbers. Nothing is computed here; the parameters are value objects to be worked out later.
 */
#pragma once

#include <memory>
#include <vector>

#include "gameplay/abilities/effect_target.h"
#include "gameplay/items/special_perk_effect_type.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

// Forward declarations are enough because the struct holds plain pointers to these types; code
// that looks inside them must include their headers.
class ClawSetting;
class LiquidSetting;

/// One rule that a perk or a pet bends. Each kind reads only its own parameters (see docs/content.md).
struct SpecialPerkEffect {
    REFLECT_STRUCT(SpecialPerkEffect);

    // None is the state of a default-built effect, before content has chosen a kind.
    ESpecialPerkEffect SpecialEffect = ESpecialPerkEffect::None;

    // The initialiser runs anew for each effect built, so no parameter starts as null. Copying an
    // effect copies the shared pointers, not the values: a change made through one copy's
    // CalculatedValue shows in the other.
    std::shared_ptr<CalculatedValue> MagnetismIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> PriceReduction = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> CritChanceIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> CritDamageIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> MaxHpIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> EnemyHpDecreasePercentage = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> CapacityIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> FluffIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> RetainedBlockAmount = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> ClawTimer = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> CurrencyMultiplier = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> MinimumWaterLevel = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> PetDamageMultiplier = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> DamageMultiplier = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> BlockMultiplier = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> RewardClawIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> UpgradeChance = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> PerkChoiceCountIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> RetainedDodgeAmount = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> IncreasePoisonAmount = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> IncreaseEtherealStayChance = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> FrostDamageIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> FortuneIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> LuckyChanceIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> RareDropChanceIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> SpikeDamageIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> EnemyDamageIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> EnemyHealthIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> PropellerTimeIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> DuplicationChance = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> HealingReduction = MakeItemBaseValue();

    EffectTarget ItemsToBeConsumed;
    // These pointers do not own their settings, which must outlive the effect. Null means that
    // content named none, so check before use.
    const ClawSetting* RewardRoomClaw = nullptr;
    const LiquidSetting* RewardRoomLiquid = nullptr;
    const ClawSetting* ClawReplacement = nullptr;
};

/// An effect in force, with the numbers of the perk or pet that brings it.
struct SpecialPerkEffectData {
    // Not owned, and null until set; the effect pointed to must stay alive as long as this entry
    // is used.
    const SpecialPerkEffect* Effect = nullptr;
    // Held by value, so two entries can point to the same effect and still carry different
    // numbers.
    std::vector<BaseValue> BaseValues;
};

}  // namespace Gameplay
