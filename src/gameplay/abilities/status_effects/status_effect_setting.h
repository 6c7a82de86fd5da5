#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/abilities/status_effects/status_effect_types.h"
#include "gameplay/combatants/character_animation.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Gameplay {

/// How a status effect reacts to one event, and how it wears off by doing so.
struct AbilityTrigger {
    REFLECT_STRUCT(AbilityTrigger);

    bool ReduceAmountOnTrigger = false;  ///< Wins over `RemoveOnTrigger`.
    std::shared_ptr<CalculatedValue> ReduceAmount = MakeNumber(1.0f);
    bool RemoveOnTrigger = false;
    bool RequiresMultipleTriggersToRemove = false;  ///< Waits until the stack has reacted `TriggerCount` times.
    int TriggerCount = 0;
    bool DisplayEffectImage = false;  ///< Flashes the stack's icon.
    AbilityTriggerType Trigger = AbilityTriggerType::OnTurnStart;
    std::vector<Ability> Abilities;  ///< Used by the carrier, multiplied by the stack's amount.
};

/// A kind of buff or debuff.
class StatusEffectSetting final : public PersistentAsset {
    REFLECT(StatusEffectSetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    EStatusEffectType Type = EStatusEffectType::Buff;
    bool IsHidden = false;
    bool ShowOnEnemy = false;  ///< Shows a hidden effect all the same when an enemy carries it.
    bool IsPoison = false;
    bool IsFrost = false;
    bool IsFire = false;
    bool IsSpikes = false;
    const Engine::Sprite* Icon = nullptr;
    Engine::Color TextColor;
    bool HasBackgroundAnimation = false;
    CharacterAnimation BackgroundAnimation;  ///< Loops behind the carrier.
    bool CanBeUsedAsRandomBuff = false;
    bool DontTargetAsRandomBuff = false;
    bool CanBeStacked = false;        ///< One stack that grows, in place of one stack for each application.
    bool CanOnlyBeOneEffect = false;  ///< For a kind that does not stack: refuses a second application.
    std::vector<BaseValue> BaseValues;
    std::vector<AbilityTrigger> Abilities;

    // The passive rule reads the one value that belongs to it, once for each unit of the stack's amount
    ESpecialStatusEffect SpecialEffect = ESpecialStatusEffect::None;
    std::shared_ptr<CalculatedValue> MissChance = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> DamageReductionPercentage = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> DamageTakenIncreasePercentage = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> DamageDealtIncreasePercentage = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> AbsoluteAttackDamageIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> AbsoluteAttackDamageDecrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> CritChanceIncrease = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> LuckyChanceIncrease = MakeItemBaseValue();

    std::string GetDescription() const;
    bool ShouldShow(const CombatantData* owner) const;

    void Validate(Engine::Validation& check) const;
};

}  // namespace Gameplay
