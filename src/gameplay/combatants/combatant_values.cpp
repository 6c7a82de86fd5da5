/*
 * Changes a combatant's health, block, strength and status effects. Healing, block and strength
 * note the amount in `Data->LastAttack` and then run the matching status effects, so reactions
 * find the amount already there. A new status effect passes from `ApplyStatusEffect` through
 * `FendOff` to `LandStatusEffect`, which changes an existing stack or adds one. Removal ends in
 * `RemoveStatusEffectAllStacks`. Reactions run inside each `co_await`, so state read before one
 * may be out of date after it.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "ui/hud/combatants/health_bar.h"

namespace Gameplay {

using enum AbilityTriggerType;

// Does nothing for the dead or for an amount that is not positive. The statistic and the number
// shown use the full amount even where the maximum cuts it: 48 of 50 health healed by 5 ends at 50
// but shows 5.
Engine::Task Combatant::GetHealed(Engine::Ref<Combatant> other, double amount, bool isCrit, Engine::Random& rng) {
    if (!(Data->Health > 0.0 && !Data->HasDied && amount > 0.0)) {
        co_return;
    }
    Data->LastAttack.IncomingHeal = amount;
    if (other) {
        other->Data->LastAttack.OutgoingHeal = amount;
    }
    RecordForFighter(EStatisticType::TotalAmountHealed, amount);
    co_await ExecuteStatusEffects(OnGettingHealed, rng, other);
    // A reaction may have killed the patient.
    if (!Data->HasDied) {
        // Health is read only now, so what the reactions did to it is kept. Rounding up comes
        // before the cap: 10.2 healed by 5 becomes 16.
        Data->Health = std::min(std::ceil(Data->Health + amount), Data->MaxHealth);
        ShowNumber(amount, isCrit ? UI::ENumberType::CriticalHealing : UI::ENumberType::Healing);
    }
}

// A negative `block` takes block away, but never below zero. With 3 block and a change of -5,
// block ends at 0, `BlockIncrease` holds -5 and the gained statistic gets 0. A change of exactly
// zero counts as a decrease.
Engine::Task Combatant::IncreaseBlock(Engine::Ref<Combatant> other, double block, Engine::Random& rng) {
    Data->LastAttack.BlockIncrease = block;
    Data->Block = std::max(0.0, Data->Block + block);
    RecordForFighter(EStatisticType::TotalBlockGained, std::max(block, 0.0));
    RecordForFighter(EStatisticType::HighestBlock, Data->Block);
    co_await ExecuteStatusEffects(block > 0.0 ? OnBlockIncrease : OnBlockDecrease, rng, other);
}

Engine::Task Combatant::IncreaseStrength(Engine::Ref<Combatant> other, double strength, Engine::Random& rng) {
    Data->LastAttack.StrengthIncrease = strength;
    // Strength has no lower limit, unlike block: 2 changed by -5 becomes -3.
    Data->Strength += strength;
    RecordForFighter(EStatisticType::TotalStrengthGained, std::max(strength, 0.0));
    RecordForFighter(EStatisticType::HighestStrength, Data->Strength);
    co_await ExecuteStatusEffects(strength > 0.0 ? OnStrengthIncrease : OnStrengthDecrease, rng, other);
}

// The coin counters belong to the whole run, so a call on one combatant clears them for everyone.
void Combatant::ResetLastAttack() {
    Data->LastAttack = {};
    Game::Instance->Data->CoinsAdded = 0.0;
    Game::Instance->Data->CoinsRemoved = 0.0;
}

// Drops the value for anyone but the fighter, so callers need no check of their own.
void Combatant::RecordForFighter(EStatisticType statistic, double value) const {
    if (IsFighter()) {
        Game::Instance->Data->Statistics.SetStat(statistic, value);
    }
}

Engine::Task Combatant::ApplyStatusEffect(StatusEffectApplication application, Engine::Random& rng) {
    if (!(application.Amount > 0.0)) {
        co_return;
    }
    // Rolled even where the result is then ignored, as for an unavoidable effect. Moving the call
    // into the condition could shift the later draws from `rng`.
    const bool misses = RollMiss(application.Source, rng);
    // A miss is tested before `FendOff`, so an effect that misses uses up no reflection or dodge.
    if (!application.Unavoidable && IsEnemyOf(application.Source) && (misses || co_await FendOff(application, rng))) {
        co_return;
    }
    co_await LandStatusEffect(application, rng);
}

// Returns true if the effect must not land. The order decides what is spent: `ReflectAllAttacks`
// comes first and costs nothing, then one of `ReflectAttack`, then a dodge. Without a source, a
// reflected effect simply disappears.
Engine::TaskOf<bool> Combatant::FendOff(StatusEffectApplication application, Engine::Random& rng) {
    const Engine::Ref<Combatant> source = application.Source;
    if (const auto mirror = Data->FindStatusEffect(ESpecialStatusEffect::ReflectAllAttacks)) {
        mirror->UpdateDisplay = true;
    } else if (const auto reflect = Data->FindStatusEffect(ESpecialStatusEffect::ReflectAttack)) {
        reflect->UpdateDisplay = true;
        co_await RemoveStatusEffect(reflect->Setting, 1, rng);
    } else if (const auto avoid = Data->FindStatusEffect(ESpecialStatusEffect::AvoidAttack)) {
        co_await Dodge(avoid, source, rng);
        co_return true;
    } else {
        co_return false;
    }
    if (source) {
        co_await source->ApplyStatusEffect(
            {.Source = source, .StatusEffect = application.StatusEffect, .Amount = application.Amount}, rng);
    }
    co_return true;
}

// An effect that cannot be stacked and may only exist once is left as it is when applied again,
// apart from the trigger count. For a stack of 3 and an application of 2, replacing sets 2, while
// stacking passes 2 to `IncreaseAmount`.
Engine::Task Combatant::LandStatusEffect(StatusEffectApplication application, Engine::Random& rng) {
    const StatusEffectSetting& setting = *application.StatusEffect;
    const std::shared_ptr<StatusEffectData> existing = Data->FindStatusEffect(&setting);
    if (existing && application.ResetTriggerCount) {
        existing->TriggerCount = 0;
    }
    // Added before the branches below, so new, increased and replaced stacks all include it.
    // `application` is a copy, so the caller's amount stays the same.
    if (setting.IsPoison && IsEnemy()) {
        application.Amount += Game::Instance->Data->AdditionalPoison;
    }

    if (existing && setting.CanBeStacked && application.ReplaceExistingStacks) {
        existing->SetAmount(application.Amount);
    } else if (existing && setting.CanBeStacked) {
        existing->IncreaseAmount(application.Amount);
        co_await existing->Tick(this, OnStatusEffectIncreased, rng);
    } else if (!existing || !setting.CanOnlyBeOneEffect) {
        const auto stack = std::make_shared<StatusEffectData>();
        stack->Init(&setting, application.Amount, application.Source);
        stack->Item = application.Item;
        AddStack(stack);
        co_await stack->Tick(this, OnStatusEffectAdded, rng);
    }
}

// Runs no triggers, which lets `Enemy::Init` use it without an `rng`. The newest effect with a
// background animation takes over from the one before.
void Combatant::AddStack(const std::shared_ptr<StatusEffectData>& stack) {
    Data->StatusEffects.push_back(stack);
    if (HealthBar) {
        HealthBar->AddStatusEffect(stack);
    }
    if (stack->Setting->HasBackgroundAnimation) {
        CurrentBackgroundAnimation = stack->Setting->BackgroundAnimation;
    }
}

Engine::Task Combatant::RemoveStatusEffect(const StatusEffectSetting* statusEffect, int amount, Engine::Random& rng) {
    co_await RemoveStatusEffect(Data->FindStatusEffect(statusEffect), amount, rng);
}

// `effect` is taken by value, which keeps it alive across the `co_await` even after the list has
// let go of it.
Engine::Task Combatant::RemoveStatusEffect(std::shared_ptr<StatusEffectData> effect, double amount,
                                           Engine::Random& rng) {
    // Also catches the null that a lookup by setting passes on when nothing was found.
    if (std::ranges::count(Data->StatusEffects, effect) == 0) {
        co_return;
    }
    effect->ReduceAmount(amount);
    if (effect->Amount <= 0.0) {
        co_await RemoveStatusEffectAllStacks(effect, rng);
    }
}

Engine::Task Combatant::RemoveStatusEffectAllStacks(const StatusEffectSetting* statusEffect, Engine::Random& rng) {
    co_await RemoveStatusEffectAllStacks(Data->FindStatusEffect(statusEffect), rng);
}

// Takes out this one entry, whatever its amount; other entries with the same setting stay. It is
// erased before its trigger runs, so a reaction that removes it again returns at once.
Engine::Task Combatant::RemoveStatusEffectAllStacks(std::shared_ptr<StatusEffectData> effect, Engine::Random& rng) {
    if (std::erase(Data->StatusEffects, effect) == 0) {
        co_return;
    }
    effect->SetAmount(0.0);
    if (HealthBar) {
        HealthBar->RemoveStatusEffect(effect);
    }
    if (effect->Setting->BackgroundAnimation == CurrentBackgroundAnimation) {
        // Falls back to the earliest remaining effect that has an animation, not to the latest,
        // and to an empty animation if there is none.
        const auto next = std::ranges::find_if(
            Data->StatusEffects, [](const auto& stack) { return stack->Setting->HasBackgroundAnimation; });
        CurrentBackgroundAnimation =
            next != Data->StatusEffects.end() ? (*next)->Setting->BackgroundAnimation : CharacterAnimation();
    }
    co_await effect->Tick(this, OnStatusEffectRemoved, rng);
}

double Combatant::GetStatusEffectCount(const StatusEffectSetting* setting) const {
    return Data->GetStatusEffectCount(setting);
}

}  // namespace Gameplay
