/*
 * Works out a hit in fixed stages: base amount, item effects, status effect reduction,
 * multipliers, then the critical roll. A `Blow` carries two figures through them, one for the
 * target and one for its friends, and rounding waits until each `Hit` is built. The dealer
 * supplies strength and the multipliers, while `data.SourceData` supplies the flat status effect
 * changes, the reduction and the critical bonus, so the two must not be mixed up. Friends are hit
 * before the target.
 */
#include "gameplay/abilities/actions/damage_action.h"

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

/// The damage to the target, and that to each of its friends.
struct Blow {
    double Damage = 0.0;
    double Spread = 0.0;

    void Multiply(double factor) {
        Damage *= factor;
        Spread *= factor;
    }

    // 100 leaves the blow as it is; at 120, a damage of 50 becomes 50 / 100 * 120 = 60.
    void TakePercent(double percent) {
        Damage = Damage / 100.0 * percent;
        Spread = Spread / 100.0 * percent;
    }
};

// The order of the list matters. A spread is worked out from the damage reached so far, so an
// increase further down does not raise it. Several spreads add up.
void ApplyItemEffects(Blow& blow, const AbilityData& data, const CombatantData& dealer) {
    for (const Modification* modification : ListModifications(data.Modifications)) {
        if (const auto* increase = dynamic_cast<const IncreaseDamage*>(modification)) {
            blow.Damage = increase->CalculateDamage(blow.Damage, &dealer, *data.BaseValues);
        } else if (const auto* spread = dynamic_cast<const SpreadDamage*>(modification)) {
            blow.Spread += spread->CalculateAOEDamage(blow.Damage, &dealer, *data.BaseValues);
        }
    }
}

void ApplyMultipliers(Blow& blow, const AbilityData& data, const Combatant& dealer) {
    const GameData& run = *Game::Instance->Data;
    const bool byStatusEffect = static_cast<bool>(data.StatusEffectSource);
    const bool againstEnemy = (dealer.IsFighter() || byStatusEffect) && data.Target->IsEnemy();
    // An enemy's status effect on a fighter matches neither case, so it gets no percentage bonus.
    const bool againstFighter = dealer.IsEnemy() && !byStatusEffect && data.Target->IsFighter();
    if (againstEnemy || againstFighter) {
        blow.TakePercent(100.0 + dealer.Data->CalculateDamageIncreasePercentageFromStatusEffects());
    }
    if (againstEnemy) {
        blow.Multiply(run.DamageMultiplier);
    }
    // Does not depend on who is hit. A pet's status effect on an enemy gets this on top of the
    // run's `DamageMultiplier`; its direct hit does not pass the fighter test above.
    if (dealer.IsPet()) {
        blow.Multiply(run.PetDamageMultiplier);
    }
}

}  // namespace

FIELDS(DamageSetting) {
    FIELD(DamageAmount).Required();
    FIELD(IgnoreArmor);
    FIELD(IgnoreAttackDamageModifiers);
    FIELD(IgnoreDamageModifiers);
    FIELD(DontTriggerOnAttackEffects);
    FIELD(CanCrit);
    FIELD(BaseCritChance);
}

bool DamageSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader) {
    return LoadBareAmount(DamageAmount, node, loader);
}

Engine::Task DamageSetting::ExecuteAction(AbilityData& data) const {
    // A status effect's damage is credited to whoever applied it, for as long as they are around.
    const Engine::Ref<Combatant> dealer = data.StatusEffectSource ? data.StatusEffectSource : data.Source;
    if (!dealer) {
        co_return;
    }
    Blow blow{.Damage = CalculateBaseDamage(data, *dealer->Data)};
    ApplyItemEffects(blow, data, *dealer->Data);
    // Stands outside the check below, so `IgnoreDamageModifiers` does not lift it: a reduction of
    // 30 leaves 70 percent.
    blow.TakePercent(100.0 - data.SourceData->CalculateDamageReductionPercentageFromStatusEffects());
    if (IgnoreDamageModifiers) {
        blow.Spread = 0.0;
    } else {
        ApplyMultipliers(blow, data, *dealer);
    }
    // Rolled once, so the target and its friends share the same outcome.
    const bool isCrit = RollCritical(data, *dealer->Data);
    if (isCrit) {
        blow.Multiply(Game::Instance->Data->CriticalDamageMultiplier);
    }

    const Engine::Ref<Combatant> target = data.Target;
    // The friends' hit does not trigger attack effects whatever the setting says, and
    // `IgnoreArmor` is not passed on to it.
    const Hit spread{
        .Attacker = dealer, .Amount = std::nearbyint(blow.Spread), .TriggerAttackEffects = false, .IsCrit = isCrit};
    for (const Engine::Ref<Combatant>& bystander : blow.Spread > 0.0 ? target->GetFriends() : CombatantList()) {
        if (bystander && bystander != target) {
            co_await bystander->GetAttacked(spread, *data.RandomGenerator);
        }
    }
    const Hit hit{.Attacker = dealer,
                  .Amount = std::nearbyint(blow.Damage),
                  .IgnoreArmor = IgnoreArmor,
                  .TriggerAttackEffects = !DontTriggerOnAttackEffects,
                  .IsCrit = isCrit};
    if (target) {
        co_await target->GetAttacked(hit, *data.RandomGenerator);
    }
}

double DamageSetting::CalculateBaseDamage(const AbilityData& data, const CombatantData& dealer) const {
    // `data.Multiplier` scales the amount but not the strength: 2 * 5 with a strength of 3 gives
    // 13, not 16.
    double damage = data.Multiplier * DamageAmount->GetValue(&dealer, *data.BaseValues);
    if (!IgnoreAttackDamageModifiers) {
        damage = damage + dealer.Strength + data.SourceData->CalculateAttackDamageIncreaseFromStatusEffects() -
                 data.SourceData->CalculateAttackDamageDecreaseFromStatusEffects();
    }
    // Negative strength or a large decrease can outweigh the amount; the floor keeps the later
    // stages from scaling a negative blow.
    return std::max(damage, 0.0);
}

bool DamageSetting::RollCritical(AbilityData& data, const CombatantData& dealer) const {
    // Leaves before the draw, so a hit that cannot be critical takes nothing from the generator.
    if (!CanCrit || data.SourceData->IsEnemy()) {
        return false;
    }
    const double chance = BaseCritChance->GetValue(&dealer, *data.BaseValues) + Game::Instance->Data->CriticalChance +
                          data.SourceData->CalculateCritChanceIncreasePercentageFromStatusEffects();
    // The comparison is strict: a chance of 0 fails even on a draw of 0.
    return chance > data.RandomGenerator->Next(100);
}

}  // namespace Gameplay
