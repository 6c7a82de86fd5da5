/*
 * Fills a table with a run's statistics by cloning a template row for each entry under one parent.
 * A refill first destroys the old rows, then adds the difficulty level and a fixed sequence of
 * statistics read from the current game, so `Game::Instance` and its data must exist by then. A
 * row receives either finished texts or a statistic with its value, which it turns into a
 * localized name and a written number itself.
 */
#include "ui/menus/statistic_item_list.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/run/game.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {

using Utils::ExtensionMethods;

FIELDS(StatisticItem) {
    FIELD(Label).Required();
    FIELD(Value).Required();
}

FIELDS(StatistcItemList) {
    FIELD(ListBackground);
    FIELD(ItemListParent).Required();
    FIELD(ItemTemplate).Required();
}

void StatisticItem::Init(Gameplay::EStatisticType statistic, double value, const StatisticFormatter& formatter) const {
    // Calling an empty `std::function` throws, so the formatter is tested before it is used.
    Init(ExtensionMethods::ToLocalizedString(statistic),
         formatter ? formatter(value) : ExtensionMethods::ToCompactNumberString(value));
}

void StatisticItem::Init(std::string statName, std::string value) const {
    Label->SetText(std::move(statName));
    Value->SetText(std::move(value));
}

void StatistcItemList::Init() const {
    using enum Gameplay::EStatisticType;
    // Without this, a second `Init` would append another full set of rows below the first.
    ExtensionMethods::DestroyAllChildrenExceptOne(*ItemListParent, ListBackground);
    // The difficulty level is not read through `GetStat`, so it takes the overload for finished
    // texts.
    AddStatistic(Utils::LocaHelper::GetTranslation("MainScene/GameOverScreen/DebtLevel"),
                 ExtensionMethods::ToCompactNumberString(Gameplay::Game::Instance->Data->DifficultyLevel));
    for (const Gameplay::EStatisticType stat :
         {FloorReached, EnemiesKilled, TotalAttackDamageDealt, TotalSelfDamageDealt, TotalDamageAvoided,
          TotalDamageReflected, TotalAmountHealed, TotalBlockGained, HighestBlock, TotalStrengthGained, HighestStrength,
          TotalCoinsGained, HighestCoinAmount}) {
        AddStatistic(stat);
    }
}

void StatistcItemList::AddStatistic(std::string statName, std::string value) const {
    Engine::Instantiate(ItemTemplate, ItemListParent.Get())->Init(std::move(statName), std::move(value));
}

void StatistcItemList::AddStatistic(Gameplay::EStatisticType stat, const StatisticFormatter& formatter) const {
    const double value = Gameplay::Game::Instance->Data->Statistics.GetStat(stat, Gameplay::EStatisticScope::Run);
    Engine::Instantiate(ItemTemplate, ItemListParent.Get())->Init(stat, value, formatter);
}

}  // namespace UI
