#pragma once

#include <span>
#include <vector>

#include "gameplay/items/perk_ability_trigger.h"
#include "gameplay/settings/persistent_asset.h"
#include "gameplay/settings/start_item.h"
#include "utils/translation_term.h"

namespace Gameplay {

enum class EDifficultyModifierType {
    None = 0,
    IncreaseEnemyDamage = 1,
    IncreaseEnemyHealth = 2,
    DecreasePlayerHealth = 3,
    AddItemsToStarterDeck = 4,
    IncreaseUpgradeCost = 5,
    DoubleBosses = 6,
    ExecuteAbilities = 7,
    BossHealingReduction = 8,
    ReducedPerkChoices = 9,
    IncreaseRerollCost = 10,
    IncreaseRecycleCost = 11,
    IncreaseTransmuteCost = 12,
    IncraseGambleCost = 13,
    RemoveHealFromKeeper = 14,
    ItemCooldown = 15,
    IncreaseBossHealth = 16,
};

/// The burden that one debt level adds. Only the field that belongs to `Type` counts; 0.1 means a tenth.
class DifficultyModifierSetting final : public PersistentAsset {
    REFLECT(DifficultyModifierSetting, PersistentAsset);

public:
    Utils::TranslationTerm Description;
    EDifficultyModifierType Type = EDifficultyModifierType::None;
    float EnemyDamageIncrease = 0.0f;
    float PlayerHealthDecrease = 0.0f;
    float EnemyHealthIncrease = 0.0f;
    std::vector<StartItem> StarterItems;
    float UpgradeCostIncrease = 0.0f;
    float RecycleCostIncrease = 0.0f;
    float RerollCostIncrease = 0.0f;
    float TransmuteCostIncrease = 0.0f;
    float HealingReduction = 0.0f;
    float GambleCostIncrease = 0.0f;
    float RemovePercentage = 0.0f;  ///< In percent, unlike the others.
    int Cooldown = 0;
    float BossHealthIncrease = 0.0f;
    std::vector<PerkAbilityTrigger> Abilities;
};

/// The burdens of a debt level and of every level below it, summed.
struct DifficultyData {
    float PlayerHealthDecrease = 0.0f;
    float EnemyHealthIncrease = 0.0f;
    float EnemyDamageIncrease = 0.0f;
    float RerollCostIncrease = 0.0f;
    float UpgradeCostIncrease = 0.0f;
    float RecycleCostIncrease = 0.0f;
    float TransmuteCostIncrease = 0.0f;
    float GambleCostIncrease = 0.0f;
    bool DoubleBosses = false;
    bool ReducedPerkChoices = false;
    float BossHealing = 1.0f;        ///< The share of maximum health that beating a boss restores.
    float KeeperHealRemoval = 0.0f;  ///< The percentage of potions missing from healing rooms.
    float BossHealthIncrease = 0.0f;
    int ItemCooldown = 0;
    std::vector<StartItem> StartItems;
    std::vector<PerkAbilityTrigger> Abilities;

    void Init(int level);
    void Init(std::span<const DifficultyModifierSetting* const> modifiers);

private:
    void Add(const DifficultyModifierSetting& modifier);
};

}  // namespace Gameplay
