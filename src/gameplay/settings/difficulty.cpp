/*
 * Adds up the modifiers of a difficulty level and those below it into one DifficultyData. Init
 * with a level selects the leading entries of the configured list and passes them to the other
 * Init, which starts from defaults, feeds them to Add one by one and then limits the boss healing.
 * Add picks the target by the modifier's Type.
 */
#include "gameplay/settings/difficulty.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace Gameplay {

FIELDS(DifficultyModifierSetting) {
    FIELD(Description).Required();
    FIELD(Type);
    FIELD(EnemyDamageIncrease);
    FIELD(PlayerHealthDecrease);
    FIELD(EnemyHealthIncrease);
    FIELD(StarterItems);
    FIELD(UpgradeCostIncrease);
    FIELD(RecycleCostIncrease);
    FIELD(RerollCostIncrease);
    FIELD(TransmuteCostIncrease);
    FIELD(HealingReduction);
    FIELD(GambleCostIncrease);
    FIELD(RemovePercentage);
    FIELD(Cooldown);
    FIELD(BossHealthIncrease);
    FIELD(Abilities);
}

void DifficultyData::Init(int level) {
    const GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    // The count is one more than the level, as levels start at 0. With five levels, level 2 takes
    // three entries, level 9 is cut to 4 and takes all five, and -1 takes none. An empty list has
    // a maximum of -1, which also gives none.
    const int count = std::clamp(level, -1, configuration.MaxDifficultyLevel()) + 1;
    Init(std::span(configuration.DifficultyLevels).first(static_cast<std::size_t>(count)));
}

// Resetting first lets the same object be initialised again without stacking old sums or list
// entries. The pointers must not be null.
void DifficultyData::Init(std::span<const DifficultyModifierSetting* const> modifiers) {
    *this = {};
    for (const DifficultyModifierSetting* modifier : modifiers) {
        Add(*modifier);
    }
    // Reductions are subtracted from 1, so two of 0.6 would leave -0.2; the share stops at 0
    // instead.
    BossHealing = std::max(BossHealing, 0.0f);
}

// Values in fields that do not belong to the Type are ignored, even when filled in.
void DifficultyData::Add(const DifficultyModifierSetting& modifier) {
    using Type = EDifficultyModifierType;
    switch (modifier.Type) {
        case Type::None:
            break;
        case Type::IncreaseEnemyDamage:
            EnemyDamageIncrease += modifier.EnemyDamageIncrease;
            break;
        case Type::IncreaseEnemyHealth:
            EnemyHealthIncrease += modifier.EnemyHealthIncrease;
            break;
        case Type::IncreaseBossHealth:
            BossHealthIncrease += modifier.BossHealthIncrease;
            break;
        case Type::DecreasePlayerHealth:
            PlayerHealthDecrease += modifier.PlayerHealthDecrease;
            break;
        case Type::IncreaseUpgradeCost:
            UpgradeCostIncrease += modifier.UpgradeCostIncrease;
            break;
        case Type::IncreaseRerollCost:
            RerollCostIncrease += modifier.RerollCostIncrease;
            break;
        case Type::IncreaseRecycleCost:
            RecycleCostIncrease += modifier.RecycleCostIncrease;
            break;
        case Type::IncreaseTransmuteCost:
            TransmuteCostIncrease += modifier.TransmuteCostIncrease;
            break;
        case Type::IncraseGambleCost:
            GambleCostIncrease += modifier.GambleCostIncrease;
            break;
        case Type::BossHealingReduction:
            // This total counts down from 1: two reductions of 0.25 leave 0.5.
            BossHealing -= modifier.HealingReduction;
            break;
        case Type::RemoveHealFromKeeper:
            KeeperHealRemoval += modifier.RemovePercentage;
            break;
        case Type::ItemCooldown:
            ItemCooldown += modifier.Cooldown;
            break;
        case Type::DoubleBosses:
            // A flag, so a second modifier of this type changes nothing, unlike the sums.
            DoubleBosses = true;
            break;
        case Type::ReducedPerkChoices:
            ReducedPerkChoices = true;
            break;
        case Type::AddItemsToStarterDeck:
            // Items are appended in modifier order, and duplicates stay.
            std::ranges::copy(modifier.StarterItems, std::back_inserter(StartItems));
            break;
        case Type::ExecuteAbilities:
            std::ranges::copy(modifier.Abilities, std::back_inserter(Abilities));
            break;
    }
}

}  // namespace Gameplay
