/*
 * Puts status effects on an ability's target or takes them off. Both actions run alike: an amount
 * is worked out, a list of effect kinds is chosen, and each kind is then handed to the target and
 * awaited before the next. The lists hold pointers to settings and not the stacks themselves, so a
 * loop is not disturbed when the target's stacks change between two awaits. Random choices draw
 * from the generator in the ability's data.
 */
#include "gameplay/abilities/actions/status_effect_actions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/fields.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

using EffectList = std::vector<const StatusEffectSetting*>;

/// The kind of each of the carrier's stacks, or only of those of one type.
EffectList ListCarried(const CombatantData& carrier, std::optional<EStatusEffectType> type = {}) {
    EffectList effects;
    for (const auto& stack : carrier.StatusEffects) {
        if (!type || stack->Setting->Type == *type) {
            effects.push_back(stack->Setting);
        }
    }
    return effects;
}

// `DontTargetAsRandomBuff` counts here for debuffs as well as buffs, and for the choices of all
// active effects as well as the random ones, since they all go through this list.
EffectList ListGrowable(const CombatantData& carrier, EStatusEffectType type) {
    EffectList effects = ListCarried(carrier, type);
    std::erase_if(effects, [](const auto* effect) { return effect->DontTargetAsRandomBuff; });
    return effects;
}

// Gives a list of one kind, or of none. Kinds that can only be one effect are dropped before the
// draw, so the draw is not spent on them; the choices of all active effects keep them. With
// nothing left, the list goes back empty and no random number is drawn.
EffectList DrawGrowable(const CombatantData& carrier, EStatusEffectType type, Engine::Random& random) {
    EffectList effects = ListGrowable(carrier, type);
    std::erase_if(effects, [](const auto* effect) { return effect->CanOnlyBeOneEffect; });
    return effects.empty() ? effects : EffectList{Utils::ArrayUtils::RandomItem(effects, random)};
}

EffectList ListRandomBuffs() {
    // A copy, so that the filtering below leaves the shared configuration whole.
    EffectList effects = Platforms::Runtime::Configuration->StatusEffects;
    std::erase_if(effects, [](const auto* effect) { return !effect->CanBeUsedAsRandomBuff; });
    return effects;
}

}  // namespace

FIELDS(ApplyStatusEffectSetting) {
    FIELD(TargetEffects);
    FIELD(CalculateAddAmountOnTarget);
    FIELD(CalculateAddAmountOnAttacker);
    FIELD(StatusEffect);
    FIELD(AddAmount).Required();
    FIELD(ReplaceExistingStacks);
    FIELD(PlayerIsSourceOfEffect);
    FIELD(TargetIsSourceOfEffect);
    FIELD(Multiply);
    FIELD(Unavoidable);
    FIELD(ResetTriggerCount);
    FIELD(HasMaximumAfterScaling);
    FIELD(Maximum);
}

// The need for a `StatusEffect` hangs on `TargetEffects`, so it is checked here and not marked as
// required among the fields. A disabled action passes without one.
void ApplyStatusEffectSetting::Validate(Engine::Validation& check) const {
    check.Require(!Enabled || StatusEffect || TargetEffects != EApplyStatusEffectTarget::SpecificEffect,
                  "ApplyStatusEffect", "needs a StatusEffect");
}

// The amount and the list are both settled before the first effect lands, so nothing applied in
// the loops can change how much or which kinds the later passes apply.
Engine::Task ApplyStatusEffectSetting::ExecuteAction(AbilityData& data) const {
    const double amount = CalculateAmount(data);
    const EffectList effects = ChooseEffects(data);
    if (TargetEffects == EApplyStatusEffectTarget::RandomNewBuff) {
        // Here the amount is a number of draws, each giving one stack: an amount of 3 draws three
        // times from the full list, and the same buff may come up again. `Multiply` is not heeded,
        // and a zero or negative amount draws nothing.
        for (int i = 0; i < amount && !effects.empty(); ++i) {
            co_await ApplyEffect(data, Utils::ArrayUtils::RandomItem(effects, *data.RandomGenerator), 1.0, false);
        }
    } else {
        for (const StatusEffectSetting* effect : effects) {
            co_await ApplyEffect(data, effect, amount, Multiply);
        }
    }
}

// Picks whose data `AddAmount` is read from. With `CalculateAddAmountOnAttacker` set but no
// attacker at hand, the choice falls to the target if its flag is set too, and otherwise to the
// ability's source.
double ApplyStatusEffectSetting::CalculateAmount(const AbilityData& data) const {
    const CombatantData* owner = data.SourceData.get();
    if (CalculateAddAmountOnAttacker && data.Attacker) {
        owner = data.Attacker->Data.get();
    } else if (CalculateAddAmountOnTarget) {
        owner = data.Target->Data.get();
    }
    // Rounds to the nearest whole number after scaling; under the default rounding mode a half
    // goes to the even side, so 2.5 gives 2 and 3.5 gives 4.
    const double amount = std::nearbyint(data.Multiplier * AddAmount->GetValue(owner, *data.BaseValues));
    // The cap comes after the multiplier: a value of 4 doubled is 8, which a `Maximum` of 5 cuts
    // to 5. It bounds from above only. When multiplying it limits the factor and not the resulting
    // stack.
    return HasMaximumAfterScaling ? std::min<double>(amount, Maximum) : amount;
}

EffectList ApplyStatusEffectSetting::ChooseEffects(AbilityData& data) const {
    const CombatantData& target = *data.Target->Data;
    switch (TargetEffects) {
        case EApplyStatusEffectTarget::SpecificEffect:
            return {StatusEffect};
        case EApplyStatusEffectTarget::AllActiveBuffs:
            return ListGrowable(target, EStatusEffectType::Buff);
        case EApplyStatusEffectTarget::AllActiveDebuffs:
            return ListGrowable(target, EStatusEffectType::Debuff);
        case EApplyStatusEffectTarget::RandomNewBuff:
            return ListRandomBuffs();
        case EApplyStatusEffectTarget::RandomActiveBuff:
            // One kind receives the whole amount, unlike `RandomNewBuff`, which draws anew for
            // each stack.
            return DrawGrowable(target, EStatusEffectType::Buff, *data.RandomGenerator);
        case EApplyStatusEffectTarget::RandomActiveDebuff:
            return DrawGrowable(target, EStatusEffectType::Debuff, *data.RandomGenerator);
    }
    return {};
}

Engine::Task ApplyStatusEffectSetting::ApplyEffect(AbilityData& data, const StatusEffectSetting* effect, double amount,
                                                   bool multiply) const {
    if (!data.Target) {
        return {};
    }
    StatusEffectApplication application{.Source = data.Source,
                                        .StatusEffect = effect,
                                        .Amount = amount,
                                        .Unavoidable = Unavoidable,
                                        .ResetTriggerCount = ResetTriggerCount,
                                        .ReplaceExistingStacks = ReplaceExistingStacks};
    // The ability's own source stands unless one of these flags replaces it.
    if (TargetIsSourceOfEffect) {
        application.Source = data.Target;
    } else if (PlayerIsSourceOfEffect) {
        application.Source = Game::Instance->Dungeon->Fighter;
    }
    if (multiply) {
        const double current = data.Target->GetStatusEffectCount(effect);
        // The target is given a difference and not a total, so the factor is turned into the
        // stacks still lacking: 4 stacks times 3 is 12, and 12 less the 4 present applies 8 more.
        // A factor of 1 applies 0, and a factor of 0 applies -4.
        application.Amount = std::nearbyint(current * amount - current);
    }
    return data.Target->ApplyStatusEffect(application, *data.RandomGenerator);
}

FIELDS(RemoveStatusEffectSetting) {
    FIELD(Filter);
    FIELD(StatusEffect);
    FIELD(StatusEffects);
    FIELD(RemoveAmount);
    FIELD(RemoveAll);
    FIELD(IgnoreMultiplier);
}

void RemoveStatusEffectSetting::Validate(Engine::Validation& check) const {
    check.Require(!Enabled || StatusEffect || Filter != EStatusEffectFilter::SingleEffect, "RemoveStatusEffect",
                  "needs a StatusEffect or a Filter");
}

Engine::Task RemoveStatusEffectSetting::ExecuteAction(AbilityData& data) const {
    const double amount = data.Evaluate(*RemoveAmount);
    // Rounds up, so a scaled share still takes a whole stack: 3 times a multiplier of 0.5 is 1.5,
    // which removes 2. With `IgnoreMultiplier` it stays 3.
    const int count = Engine::CeilToInt(IgnoreMultiplier ? amount : data.Multiplier * amount);
    for (const StatusEffectSetting* effect : ChooseEffects(*data.Target->Data)) {
        // The target is tested on each pass because the action is suspended between passes.
        // `RemoveAll` is looked at first, so it works even when the amount is zero; without it,
        // only a positive unscaled amount removes anything.
        if (data.Target && RemoveAll) {
            co_await data.Target->RemoveStatusEffectAllStacks(effect, *data.RandomGenerator);
        } else if (data.Target && amount > 0.0) {
            co_await data.Target->RemoveStatusEffect(effect, count, *data.RandomGenerator);
        }
    }
}

// Unlike the lists for applying, these are not filtered by `DontTargetAsRandomBuff`, so such
// effects can still be removed. `SingleEffect` and `MultipleEffects` come straight from content,
// without a look at what the target carries.
EffectList RemoveStatusEffectSetting::ChooseEffects(const CombatantData& target) const {
    switch (Filter) {
        case EStatusEffectFilter::SingleEffect:
            return {StatusEffect};
        case EStatusEffectFilter::AllBuffs:
            return ListCarried(target, EStatusEffectType::Buff);
        case EStatusEffectFilter::AllDebuffs:
            return ListCarried(target, EStatusEffectType::Debuff);
        case EStatusEffectFilter::AllEffects:
            return ListCarried(target);
        case EStatusEffectFilter::MultipleEffects:
            return StatusEffects;
    }
    return {};
}

}  // namespace Gameplay
