/*
 * Builds a list of rows from the current run's data, each with a translated name and a formatted
 * figure. Init reads the values once and passes them through the helpers below, which differ in
 * the unit they expect. Later changes to the run do not reach the rows until Init is called again;
 * Update only handles scrolling.
 */
#include "ui/tabs/stats_tab.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/assets/localization.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "ui/widgets/scrolling_list.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

// Rounds to a whole number: -0.3 rounds to negative zero and is shown as 0, not -0.
std::string Whole(double value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.0f}", std::round(value) + 0.0);
}

// Expects a value already in percent, so 15 becomes 15%.
std::string Percent(double percent) {
    return Whole(percent) + "%";
}

// Expects a fraction, so 0.25 becomes 25%.
std::string FractionAsPercent(double fraction) {
    return Percent(fraction * 100.0);
}

}  // namespace

FIELDS(StatItem) {
    FIELD(Label).Required();
    FIELD(Value).Required();
}

void StatItem::Init(std::string label, std::string value) const {
    Label->SetText(std::move(label));
    Value->SetText(std::move(value));
}

FIELDS(StatsTab) {
    FIELD(ItemTemplate).Required();
    FIELD(Scrollbar).Required();
    FIELD(ItemsParent).Required();
}

void StatsTab::Init() {
    // The row references go together with the objects they point to, so that a second Init does
    // not pile up rows.
    _statItems.clear();
    Utils::ExtensionMethods::DestroyAllChildren(*ItemsParent);
    const auto add = [this](const std::string& name, std::string value) {
        AddStat(Engine::Localization::Translate("Game/PlayerStats/" + name), std::move(value));
    };
    const Gameplay::GameData& run = *Gameplay::Game::Instance->Data;
    // Shows the bonus over the base: a multiplier of 1.2 is listed as 20%. Critical damage and
    // magnet strength below keep the full multiplier, so 1.5 is listed there as 150%.
    add("Damage", FractionAsPercent(run.DamageMultiplier - 1.0));
    add("CriticalHitChance", Percent(run.CriticalChance));
    add("CriticalDamage", FractionAsPercent(run.CriticalDamageMultiplier));
    add("RetainedBlock", FractionAsPercent(run.Fighter->RetainedBlock));
    add("RetainedDodge", Whole(run.Fighter->RetainedDodge));
    add("MagnetStrength", FractionAsPercent(run.MagnetismMultiplier));
    add("FluffCount", Whole(run.FluffSpawnCount));
    add("ItemsPerTurn", Whole(run.MaxItemsPerRound));
    add("PriceReduction", Percent(run.PriceReduction));
    add("CurrencyIncrease", FractionAsPercent(run.CurrencyMultiplier - 1.0));
    add("PetDamage", FractionAsPercent(run.PetDamageMultiplier - 1.0));
    add("PerkChoiceCount", Whole(run.MaxPerkChoiceCount));
    add("RewardClawCount", Whole(run.RewardClawCount));
}

Engine::Ref<StatItem> StatsTab::AddStat(std::string label, std::string value) {
    const Engine::Ref<StatItem> row = Engine::Instantiate(ItemTemplate, ItemsParent);
    row->Init(std::move(label), std::move(value));
    return _statItems.emplace_back(row);
}

void StatsTab::Update() {
    ScrollingList::ScrollByInput(*Scrollbar);
}

}  // namespace UI
