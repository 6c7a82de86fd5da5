#pragma once

#include <string>
#include <vector>

#include "ui/tabs/tabbed_popup_window.h"

namespace Engine {
class Label;
class Scrollbar;
}  // namespace Engine

namespace UI {

/// A row with a name and a figure.
class StatItem final : public Engine::Component {
    REFLECT(StatItem, Engine::Component);

    Engine::Ref<Engine::Label> Label;
    Engine::Ref<Engine::Label> Value;

    void Init(std::string label, std::string value) const;
};

/// Lists the run's modifiers as they were when it was opened.
class StatsTab final : public TabbedPopupWindowContent {
    REFLECT(StatsTab, TabbedPopupWindowContent);

    Engine::Ref<StatItem> ItemTemplate;
    Engine::Ref<Engine::Scrollbar> Scrollbar;
    Engine::Ref<Engine::SceneObject> ItemsParent;

    void Init();
    Engine::Ref<StatItem> AddStat(std::string label, std::string value);

    bool HasFinished() const override { return true; }

private:
    void Update() override;

    std::vector<Engine::Ref<StatItem>> _statItems;
};

}  // namespace UI
