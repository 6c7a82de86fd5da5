#pragma once

#include <functional>
#include <string>

#include "gameplay/run/statistic_data.h"
#include "ui/widgets/scrolling_list.h"

namespace Engine {
class Label;
}

namespace UI {

/// Writes a statistic's number out. An empty one gives the compact form.
using StatisticFormatter = std::function<std::string(double)>;

/// One row of a table of statistics.
class StatisticItem final : public Engine::Component {
    REFLECT(StatisticItem, Engine::Component);

public:
    Engine::Ref<Engine::Label> Label;
    Engine::Ref<Engine::Label> Value;

    void Init(Gameplay::EStatisticType statistic, double value, const StatisticFormatter& formatter = {}) const;
    void Init(std::string statName, std::string value) const;
};

/// The table of a whole run's statistics.
class StatistcItemList final : public ScrollingList {
    REFLECT(StatistcItemList, ScrollingList);

public:
    Engine::Ref<Engine::SceneObject> ListBackground;  ///< A child of the list that outlasts a refill; may be absent.
    Engine::Ref<Engine::SceneObject> ItemListParent;
    Engine::Ref<StatisticItem> ItemTemplate;

    void Init() const;
    void Show(bool show) const { Owner().SetActive(show); }
    void AddStatistic(std::string statName, std::string value) const;
    void AddStatistic(Gameplay::EStatisticType stat, const StatisticFormatter& formatter = {}) const;
};

}  // namespace UI
