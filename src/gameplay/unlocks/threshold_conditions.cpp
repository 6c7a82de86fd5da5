/*
 * Implements conditions that measure one figure and compare it with a configured limit. Each Check
 * obtains its figure from the run data, the current encounter or the claw machine, then leaves the
 * comparison to Passes in the base class. When the source it needs is absent, Check answers false
 * without comparing, so a missing run is not mistaken for a count of zero.
 */
#include "gameplay/unlocks/threshold_conditions.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {

namespace {

/// Empty unless a run is being played.
Engine::Ref<Dungeon> EncounterOf(const GameData* data) {
    return data && Game::Instance ? Game::Instance->Dungeon : nullptr;
}

}  // namespace

FIELDS(ThresholdCondition) {
    // Optional, unlike the two below; a condition without it asks for at least CompareValue.
    FIELD(ComparisonType);
    FIELD(CompareValue).Required();
    FIELD(DescriptionTerm).Required();
}

FIELDS(ItemEffecCountCondition) {
    FIELD(Effect).Required();
}

FIELDS(StatisticUnlockCondition) {
    FIELD(Scope).Required();
    FIELD(Type).Required();
}

FIELDS(PlayerValueCondition) {
    FIELD(Value).Required();
}

FIELDS(AnyEnemyValueCondition) {
    FIELD(Value).Required();
}

FIELDS(DeckItemCountCondition) {
    FIELD(ItemFilter).Required();
}

FIELDS(PetCountCondition) {}
FIELDS(DuplicateItemCountCondition) {}

std::string ThresholdCondition::GetDescription() const {
    std::string text = DescriptionTerm.ToString();
    // Rounding first sends halves away from zero: 2.5 is shown as 3, where the format alone would
    // give 2. Only the text is rounded; Passes compares with the exact limit.
    Utils::LocaHelper::ApplyParameters(text, {{"Value", fmt::format("{:.0f}", std::round(CompareValue))}});
    return text;
}

// The measured value goes first and the limit second; swapping them would turn around every
// one-sided comparison.
bool ThresholdCondition::Passes(double value) const {
    return Utils::ExtensionMethods::Compare(value, CompareValue, ComparisonType);
}

// Looks at the machine of the running game and ignores the run data. Empty references in the item
// list are skipped.
bool ItemEffecCountCondition::Check(const GameData* /*data*/) const {
    if (!Game::Instance || !Game::Instance->ClawMachine) {
        return false;
    }
    const auto carriesEffect = [this](Engine::Ref<PickupItem> item) { return item && item->Data->HasEffect(Effect); };
    return Passes(static_cast<double>(std::ranges::count_if(Game::Instance->ClawMachine->CurrentItems, carriesEffect)));
}

bool StatisticUnlockCondition::Check(const GameData* data) const {
    return data && Passes(data->Statistics.GetStat(Type, Scope));
}

// The value is computed from the fighter's own base values, and only while a game is running.
bool PlayerValueCondition::Check(const GameData* data) const {
    return data && Game::Instance && Passes(Value->GetValue(data->Fighter.get(), data->Fighter->BaseValues));
}

bool AnyEnemyValueCondition::Check(const GameData* data) const {
    const Engine::Ref<Dungeon> encounter = EncounterOf(data);
    // With no enemies this is false whatever the comparison, since there is no value to test.
    // Empty references are passed over.
    return encounter && std::ranges::any_of(encounter->Enemies, [this](Engine::Ref<Enemy> enemy) {
               return enemy && Passes(Value->GetValue(enemy->Data.get(), enemy->Data->BaseValues));
           });
}

bool DeckItemCountCondition::Check(const GameData* data) const {
    const auto isSelected = [this](const std::shared_ptr<PickupItemData>& item) {
        return ItemFilter.IsTarget(item.get());
    };
    // A deck without matching items counts as 0, which is still compared and can meet an upper
    // limit.
    return data && Passes(static_cast<double>(std::ranges::count_if(data->Items, isSelected)));
}

bool PetCountCondition::Check(const GameData* data) const {
    const Engine::Ref<Dungeon> encounter = EncounterOf(data);
    return encounter && Passes(static_cast<double>(encounter->Pets.size()));
}

bool DuplicateItemCountCondition::Check(const GameData* data) const {
    if (!data) {
        return false;
    }
    std::map<const PickupItemSetting*, int> copies;
    int most = 0;
    for (const std::shared_ptr<PickupItemData>& item : data->Items) {
        // Counts and tracks the maximum in one pass: items A, B, A give counts 1, 1, 2, so the
        // result is 2. Items with the same setting count together, and an empty deck compares 0.
        most = std::max(most, ++copies[item->Setting]);
    }
    return Passes(most);
}

}  // namespace Gameplay
