/*
 * Changes a target's block or strength, and heals. Block and strength follow one pattern: work out
 * a difference, round it up and hand it to the target, so that scaling also arrives as an amount
 * to add. Healing multiplies its amount by the run's factors, and has its own rules for choosing a
 * target and for critical heals.
 */
#include "gameplay/abilities/actions/stat_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/item_effects/modifications.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"

namespace Gameplay {
namespace {

/// The change that makes `current` so many times as large.
double ChangeToScale(double current, double factor, const AbilityData& data) {
    // The multiplier applies to the new total and not to the difference: with a current value of
    // 10 and a factor of 2, a multiplier of 1 gives 20 - 10 = 10, and one of 1.5 gives 30 - 10 =
    // 20. A factor below 1 gives a negative change.
    return data.Multiplier * (factor * current) - current;
}

// Item effects come first, in list order, then the run's multiplier for fighters, then the
// ability's own. A block of 8 raised to 10 by an item, with multipliers of 1.5 and 2, ends at 30.
double CalculateAddedBlock(double block, const AbilityData& data) {
    for (const Modification* modification : ListModifications(data.Modifications)) {
        if (const auto* increase = dynamic_cast<const IncreaseBlock*>(modification)) {
            block = increase->CalculateBlock(block, data.SourceData.get(), *data.BaseValues);
        }
    }
    if (data.Target->IsFighter()) {
        block *= Game::Instance->Data->BlockMultiplier;
    }
    return data.Multiplier * block;
}

}  // namespace

FIELDS(IncreaseBlockSetting) {
    FIELD(BlockAmount).Required();
    FIELD(Multiply);
}

bool IncreaseBlockSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader) {
    return LoadBareAmount(BlockAmount, node, loader);
}

Engine::Task IncreaseBlockSetting::ExecuteAction(AbilityData& data) const {
    const double amount = data.Evaluate(*BlockAmount);
    // Scaling skips the item effects and the run's block multiplier; these count only for added
    // block.
    const double change =
        Multiply ? ChangeToScale(data.Target->Data->Block, amount, data) : CalculateAddedBlock(amount, data);
    // Rounding up favours the target both ways: 4.2 becomes 5, and -2.5 becomes -2.
    return data.Target->IncreaseBlock(data.Source, std::ceil(change), *data.RandomGenerator);
}

FIELDS(IncreaseStrengthSetting) {
    FIELD(StrengthAmount).Required();
    FIELD(Multiply);
}

bool IncreaseStrengthSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader) {
    return LoadBareAmount(StrengthAmount, node, loader);
}

Engine::Task IncreaseStrengthSetting::ExecuteAction(AbilityData& data) const {
    const double amount = data.Evaluate(*StrengthAmount);
    // Unlike block, added strength takes no item effects or run multiplier.
    const double change =
        Multiply ? ChangeToScale(data.Target->Data->Strength, amount, data) : data.Multiplier * amount;
    return data.Target->IncreaseStrength(data.Source, std::ceil(change), *data.RandomGenerator);
}

FIELDS(HealSetting) {
    FIELD(HealAmount).Required();
    FIELD(NoCriticalHealingAllowed);
}

bool HealSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader) {
    return LoadBareAmount(HealAmount, node, loader);
}

// `Self` ignores the candidates. Otherwise the most health missing wins, as an amount and not a
// share: 30 of 50 lacks 20 and beats 5 of 20, which lacks 15. On a tie the first candidate is
// taken, and an empty list gives an empty reference.
Engine::Ref<Combatant> HealSetting::ChooseBestTarget(AbilityData& data, CombatantList possibleTargets) const {
    if (Target == EAbilityTarget::Self) {
        return data.Source;
    }
    const auto mostWounded = std::ranges::max_element(possibleTargets, {}, [](const auto& candidate) {
        return candidate->Data->MaxHealth - candidate->Data->Health;
    });
    return mostWounded != possibleTargets.end() ? *mostWounded : Engine::Ref<Combatant>();
}

Engine::Task HealSetting::ExecuteAction(AbilityData& data) const {
    const GameData& run = *Game::Instance->Data;
    double amount = data.Evaluate(*HealAmount);
    const bool isCrit = RollCritical(data);
    if (isCrit) {
        amount *= run.CriticalHealingMultiplier;
    }
    // Rounded once, after every factor: 5 * 1.5 * 1.1 = 8.25 heals 9. The critical factor is
    // already included, so `isCrit` only tells the target what kind of heal it was.
    amount = std::ceil(data.Multiplier * amount * run.HealingMultiplier);
    return data.Target->GetHealed(data.Source, amount, isCrit, *data.RandomGenerator);
}

bool HealSetting::RollCritical(AbilityData& data) const {
    // Healing can be critical only with the perk, and never from an enemy. When it is ruled out,
    // nothing is drawn from the generator.
    if (NoCriticalHealingAllowed || data.SourceData->IsEnemy() ||
        !Game::HasSpecialPerk(ESpecialPerkEffect::CriticalHealing)) {
        return false;
    }
    // There is no base chance in the setting, unlike for damage; the run and the source's status
    // effects make up the whole of it.
    const double chance = Game::Instance->Data->CriticalChance +
                          data.SourceData->CalculateCritChanceIncreasePercentageFromStatusEffects();
    return chance > data.RandomGenerator->Next(100);
}

}  // namespace Gameplay
