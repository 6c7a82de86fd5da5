/*
 * Runs one stack of a status effect: its amount, its reactions to events and the way it wears off.
 * `Tick` uses the abilities of each entry that matches the event, then hands the entry to
 * `WearOff`, which may shrink the stack or pass it to `Expire`. Removal goes through the carrier,
 * so the stack must be owned by a `shared_ptr` for `shared_from_this` to work. Each awaited call
 * can change the carrier or the amount, which is why both are looked at again along the way.
 */
#include "gameplay/abilities/status_effects/status_effect_data.h"

#include <algorithm>

#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/items/item_look.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {
namespace {

constexpr double kSoakedPerFire = 3.0;

}  // namespace

// Copies the base values, so that this stack has its own set. `Amount` is stored as given, without
// the floor of `SetAmount`.
void StatusEffectData::Init(const StatusEffectSetting* setting, double amount, Engine::Ref<Combatant> source) {
    Setting = setting;
    Amount = amount;
    Source = source;
    TriggerCount = 0;
    BaseValues = setting->BaseValues;
}

std::string StatusEffectData::GetName() const {
    return Item ? Item->GetName() : Setting->Name.ToString();
}

// The setting has already put its base values into the text; only the stack knows the amount.
std::string StatusEffectData::GetDescription() const {
    std::string text = Setting->GetDescription();
    Utils::LocaHelper::ApplyParameters(text, {{"Amount", Utils::ExtensionMethods::ToCompactNumberString(Amount)}});
    return text;
}

const Engine::Sprite* StatusEffectData::GetIcon() const {
    return Item ? ItemLook::Of(*Item).Picture : Setting->Icon;
}

Engine::Color StatusEffectData::GetIconColor() const {
    return Item ? ItemLook::Of(*Item).Tint : Engine::kWhite;
}

void StatusEffectData::IncreaseAmount(double amount) {
    SetAmount(Amount + amount);
}

// Taking 5 from a stack of 3 leaves 0, not -2.
void StatusEffectData::SetAmount(double amount) {
    Amount = std::max(amount, 0.0);
}

void StatusEffectData::ReduceAmount(double amount) {
    SetAmount(Amount - amount);
}

Engine::Task StatusEffectData::Tick(Engine::Ref<Combatant> combatant, AbilityTriggerType trigger, Engine::Random& rnd,
                                    Engine::Ref<Combatant> attacker) {
    if (!combatant || std::ranges::count(Setting->Abilities, trigger, &AbilityTrigger::Trigger) == 0) {
        co_return;
    }
    // Noted before any ability runs, because the carrier may be dead or gone by the time these are
    // needed.
    const bool isOnEnemy = combatant->IsEnemy();
    const bool wasAlive = !combatant->IsDead();
    AbilityData data = combatant->PrepareAbility(rnd);
    data.Attacker = attacker;
    data.StatusEffectSource = Source;
    data.CurrentStatusEffect = shared_from_this();
    data.ReadValuesOf(data.CurrentStatusEffect);

    for (const AbilityTrigger& entry : Setting->Abilities) {
        if (entry.Trigger != trigger) {
            continue;
        }
        UpdateDisplay = entry.DisplayEffectImage;
        for (const Ability& ability : entry.Abilities) {
            // Read afresh for each ability, as the one before may have changed the amount. A stack
            // of 3 multiplies by 3, one of 0.5 or 0 still by 1.
            data.Multiplier = std::max(1.0, Amount);
            co_await ability.Use(data);
        }
        if (Setting->IsFire && isOnEnemy) {
            co_await Combatant::ExecuteStatusEffectsOnAll(AbilityTriggerType::OnDealingFireDamage, rnd);
        }
        // Counted before `WearOff` compares it: with an entry count of 3, the third reaction
        // removes the stack. All entries of the stack share this counter.
        ++TriggerCount;
        co_await WearOff(combatant, &entry, rnd);
    }
    // Raised only if the carrier died during this very tick, so a corpse that ticks again does not
    // count twice.
    if (Setting->IsPoison && isOnEnemy && wasAlive && combatant && combatant->IsDead()) {
        co_await Combatant::ExecuteStatusEffectsOnAll(AbilityTriggerType::OnEnemyDiedFromPoison, rnd);
    }
}

Engine::Task StatusEffectData::WearOff(Engine::Ref<Combatant> combatant, const AbilityTrigger* entry,
                                       Engine::Random& rnd) {
    if (!combatant) {
        co_return;
    }
    if (entry->ReduceAmountOnTrigger) {
        const double loss = entry->ReduceAmount->GetValue(combatant->Data.get(), BaseValues);
        co_await combatant->RemoveStatusEffect(shared_from_this(), loss, rnd);
    } else if (entry->RemoveOnTrigger && Lingers()) {
        // The first trigger on a stack of 5 removes nothing and notes 5. If 3 more arrive, the
        // next trigger asks the carrier to take 5 of the 8, so the newer 3 stay for another round.
        if (PreviousAmount > 0.0 && PreviousAmount <= Amount) {
            co_await combatant->RemoveStatusEffect(shared_from_this(), PreviousAmount, rnd);
        }
        PreviousAmount = Amount;
    } else if (entry->RemoveOnTrigger &&
               (!entry->RequiresMultipleTriggersToRemove || TriggerCount >= entry->TriggerCount)) {
        co_await Expire(combatant, rnd);
    }
}

Engine::Task StatusEffectData::Expire(Engine::Ref<Combatant> combatant, Engine::Random& rnd) {
    if (Setting->IsFire && Game::HasSpecialPerk(ESpecialPerkEffect::TurnFireToWater)) {
        const auto perks = static_cast<double>(Game::GetAllSpecialPerks(ESpecialPerkEffect::TurnFireToWater).size());
        // The amount is fixed before the fire goes: 4 fire with 2 perks give 4 * 2 * 3 = 24.
        const StatusEffectApplication water{.Source = combatant,
                                            .StatusEffect = Platforms::Runtime::Configuration->SoakedEffect,
                                            .Amount = Amount * perks * kSoakedPerFire,
                                            .Unavoidable = true};
        co_await combatant->ApplyStatusEffect(water, rnd);
    }
    // Checked again, since the carrier may have gone while the water was applied.
    if (combatant) {
        co_await combatant->RemoveStatusEffectAllStacks(shared_from_this(), rnd);
    }
}

// A pet's effects linger whatever their kind, the fighter's only if they are fire and the perk is
// held. A stack without a source does not linger.
bool StatusEffectData::Lingers() const {
    if (!Source) {
        return false;
    }
    return Source->IsPet() ||
           (Source->IsFighter() && Setting->IsFire && Game::HasSpecialPerk(ESpecialPerkEffect::PersistentFire));
}

}  // namespace Gameplay
