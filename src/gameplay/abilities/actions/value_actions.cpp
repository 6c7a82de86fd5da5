/*
 * Changes numbers of the run: the player's currencies and the named base values. The currency
 * actions round the amount up, stop if it is zero, wait for the game to book and animate it, show
 * it at the user, and then record it in the run's data before status effects on all combatants are
 * triggered. The base value action edits its entry in place and triggers nothing.
 */
#include "gameplay/abilities/actions/value_actions.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/currency_setting.h"
#include "ui/hud/combatants/combat_number_display.h"

namespace Gameplay {
namespace {

// Without a source the currency has still changed by now; only the number is left out. Removal
// passes a negative amount.
void ShowAtUser(const AbilityData& data, const CurrencySetting* currency, double amount) {
    if (data.Source) {
        data.Source->Dungeon->NumberDisplay->ShowCurrency(data.Source->Owner().Position(), currency, amount);
    }
}

}  // namespace

FIELDS(AddCurrency) {
    FIELD(Currency).Required();
    FIELD(DontTriggerCoinsAddedEvent);
    FIELD(CurrencyAmount).Required();
}

Engine::Task AddCurrency::ExecuteAction(AbilityData& data) const {
    // Holding the shared pointer keeps this run's data alive over the awaits below.
    const std::shared_ptr<GameData> run = Game::Instance->Data;
    // Rounds up twice, before and after the run's multiplier. With 3 coins and both multipliers at
    // 1.5, 4.5 becomes 5, then 7.5 becomes 8; rounding once would give 7.
    const double amount =
        std::ceil(std::ceil(data.Multiplier * data.Evaluate(*CurrencyAmount)) * run->CurrencyMultiplier);
    if (amount == 0.0) {
        co_return;
    }
    co_await Game::Instance->AddCurrencyWaitForAnimation(Currency, amount);
    ShowAtUser(data, Currency, amount);
    if (!DontTriggerCoinsAddedEvent) {
        // Set before the trigger, so that effects which read it find this amount.
        run->CoinsAdded = amount;
        co_await Combatant::ExecuteStatusEffectsOnAll(AbilityTriggerType::OnCoinsAdded, *data.RandomGenerator);
    }
}

FIELDS(RemoveCurrency) {
    FIELD(Currency).Required();
    FIELD(CurrencyAmount).Required();
}

// The run's `CurrencyMultiplier` plays no part here, and the event cannot be switched off from
// content.
Engine::Task RemoveCurrency::ExecuteAction(AbilityData& data) const {
    const double amount = std::ceil(data.Multiplier * data.Evaluate(*CurrencyAmount));
    if (amount == 0.0) {
        co_return;
    }
    co_await Game::Instance->RemoveCurrencyWaitForAnimation(Currency, amount);
    ShowAtUser(data, Currency, -amount);
    Game::Instance->Data->CoinsRemoved = amount;
    co_await Combatant::ExecuteStatusEffectsOnAll(AbilityTriggerType::OnCoinsRemoved, *data.RandomGenerator);
}

FIELDS(ModifyBaseValue) {
    FIELD(ChangeFighterBaseValue);
    FIELD(OverwriteValue);
    FIELD(BaseValue).Required();
    FIELD(ChangeAmount).Required();
    FIELD(Multiply);
}

Engine::Task ModifyBaseValue::ExecuteAction(AbilityData& data) const {
    const double change = data.Evaluate(*ChangeAmount);
    // A reference, so the entry found below is changed where it lives and not in a copy.
    auto& values = ChangeFighterBaseValue ? Game::Instance->Data->Fighter->BaseValues : *data.BaseValues;
    // The type needs its namespace because the member `BaseValue` hides it. A name that is not in
    // the list changes nothing.
    if (Gameplay::BaseValue* entry = FindBaseValue(values, BaseValue)) {
        // For an entry of 5 and a change of 2, adding gives 7, multiplying 10 and overwriting 2.
        const double changed = Multiply ? entry->Value * change : entry->Value + change;
        entry->Value = OverwriteValue ? change : changed;
    }
    // Runs whether or not an entry was found, so the action takes a frame either way.
    co_await Engine::NextFrame();
}

}  // namespace Gameplay
