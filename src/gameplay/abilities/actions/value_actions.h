/*
 * Declares the ability actions that add or remove a currency and that change a named base value.
 * Each takes its amount from a `CalculatedValue`, evaluated when the action runs, so the same
 * content can give different amounts at different times.
 */
#pragma once

#include <memory>
#include <string>

#include "gameplay/abilities/ability_action.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

class CurrencySetting;

struct AddCurrency final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(AddCurrency);

    const CurrencySetting* Currency = nullptr;
    // Also leaves the run's `CoinsAdded` as it was, since amount and event go together.
    bool DontTriggerCoinsAddedEvent = false;
    std::shared_ptr<CalculatedValue> CurrencyAmount = MakeItemBaseValue();

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

/// May leave the player in debt.
struct RemoveCurrency final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(RemoveCurrency);

    const CurrencySetting* Currency = nullptr;
    std::shared_ptr<CalculatedValue> CurrencyAmount = MakeItemBaseValue();

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

/// Changes a base value of whatever owns the ability, or of the fighter.
struct ModifyBaseValue final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(ModifyBaseValue);

    // When false, the change goes to the base values that the ability was run with.
    bool ChangeFighterBaseValue = false;
    bool OverwriteValue = false;  ///< Wins over `Multiply`.
    // The name of the entry to look up; no entry is created for a new name.
    std::string BaseValue;
    std::shared_ptr<CalculatedValue> ChangeAmount = MakeItemBaseValue();
    bool Multiply = false;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

}  // namespace Gameplay
