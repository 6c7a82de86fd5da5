#pragma once

#include <optional>

#include "mobile/overwriters/ui_overwriter.h"

namespace UI {
class CombatOverviewDisplay;
class EffectListItem;
class EnemyIntentListItem;
class ItemDisplay;
}  // namespace UI

namespace Mobile {

/// Lays the machine's overview out with fewer, larger cells.
class ClawMachineOverviewUiOverwriter final : public UiOverwriter {
    REFLECT(ClawMachineOverviewUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    std::optional<SizeSettings> _setting;
    float _newHeight = 400.0f;
    Engine::Vec2 _newLocalPosition{0.0f};
    Engine::Vec2 _bigItemDisplayLocalPosition{0.0f};
    float _bigItemDisplayScale = 1.0f;
    Engine::Ref<UI::ItemDisplay> _mobileItemDisplayTemplate;
};

/// Gives the combat overview other rows, and may replace it altogether.
class DungeonOverviewUiOverwriter final : public UiOverwriter {
    REFLECT(DungeonOverviewUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    Engine::Ref<UI::EffectListItem> _effectListItemTemplate;
    Engine::Ref<UI::EnemyIntentListItem> _intentListItemTemplate;
    bool _replaceOverview = false;
    Engine::Ref<UI::CombatOverviewDisplay> _overviewDisplayTemplate;
};

}  // namespace Mobile
