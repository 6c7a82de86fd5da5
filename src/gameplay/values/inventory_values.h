/*
 * Declares expression nodes that measure the player's deck, the claw machine and the currencies.
 * Their results depend on the running game and on the fields set from content, not on the
 * combatant or base values passed to GetValue, so the same node gives the same answer whoever
 * asks.
 */
#pragma once

#include <vector>

#include "gameplay/abilities/effect_target.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

class CurrencySetting;

// The numbers are written out, so reordering the names leaves their values unchanged. A new entry
// also needs a case in ClawMachineStat::GetValue, which otherwise returns 0 for it.
enum class EClawMachineStats {
    NumberOfItemsThisTurn = 0,
    WaterLevel = 1,
    CollectedFluffThisTurn = 2,
    NumberOfIdenticalItemsThisTurn = 3,
    HauntedItemsCollectedThisTurn = 4,
};

/// Counts the combat items of the deck, or their kinds.
class CountOfItemsInDeck final : public CalculatedValue {
    REFLECT(CountOfItemsInDeck, CalculatedValue);

public:
    // Items are of one kind when they share the same setting object; their upgrades make no
    // difference.
    bool OnlyCountDistinctItems = false;
    // Off by default, so a fresh deck made up of starting items counts as 0.
    bool IncludeStartingItems = false;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

class NumberOfTransmutedItemsInDeck final : public CalculatedValue {
    REFLECT(NumberOfTransmutedItemsInDeck, CalculatedValue);

public:
    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// Crafted items count too.
class NumberOfUpgradedItemsInDeck final : public CalculatedValue {
    REFLECT(NumberOfUpgradedItemsInDeck, CalculatedValue);

public:
    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// Counts the items lying in the machine that pass `Filter`, or all of `Filters`.
class ItemCount final : public CalculatedValue {
    REFLECT(ItemCount, CalculatedValue);

public:
    EffectTarget Filter;
    // Chooses between the two filter fields: `Filters` when true, `Filter` when false.
    // LoadShorthand sets it from the presence of `Filters`.
    bool MultipleFilters = false;
    std::vector<EffectTarget> Filters;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

/// Counts the items of the last grab that pass `Filter`.
class CollectedItemCount final : public CalculatedValue {
    REFLECT(CollectedItemCount, CalculatedValue);

public:
    EffectTarget Filter;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

class ClawMachineStat final : public CalculatedValue {
    REFLECT(ClawMachineStat, CalculatedValue);

public:
    EClawMachineStats Stat = EClawMachineStats::NumberOfItemsThisTurn;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

class CurrencyAmount final : public CalculatedValue {
    REFLECT(CurrencyAmount, CalculatedValue);

public:
    // Marked as required in the field list, so null is only the state before content fills it.
    const CurrencySetting* Currency = nullptr;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

}  // namespace Gameplay
