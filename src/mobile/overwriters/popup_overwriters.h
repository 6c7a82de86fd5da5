#pragma once

#include "mobile/overwriters/ui_overwriter.h"

namespace UI {
class DeckTab;
class GameOverScreen;
class ItemDetailPopup;
class ItemRewardSelectionTab;
class RunEndScreen;
class StatsTab;
class TabbedPopupWindow;
}  // namespace UI

namespace Mobile {

/// Replaces the tabbed window and the contents of its tabs.
class PopupUiOverwriter final : public UiOverwriter {
    REFLECT(PopupUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    Engine::Vec2 _popupPosition{0.0f};
    bool _overwriteDeckTab = false;
    Engine::Ref<UI::DeckTab> _deckTabTemplateReplacement;
    bool _overwriteRewardSelectionTab = false;
    Engine::Ref<UI::ItemRewardSelectionTab> _rewardSelectionTabTemplateReplacement;
    bool _overwriteStatsTab = false;
    Engine::Ref<UI::StatsTab> _statsTabTemplateReplacement;
    bool _overwritePopupWindow = false;
    Engine::Ref<UI::TabbedPopupWindow> _tabbedPopupWindowTemplate;
};

/// Replaces the scene's item details. It needs no run.
class ItemDetailPopupOverwriter final : public UiOverwriter {
    REFLECT(ItemDetailPopupOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    Engine::Ref<UI::ItemDetailPopup> _template;
};

/// Replaces the two screens on which a run ends. The old ones stay, switched off.
class EndScreenUiOverwriter final : public UiOverwriter {
    REFLECT(EndScreenUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    Engine::Ref<UI::GameOverScreen> _gameOverScreenTemplate;
    Engine::Ref<UI::RunEndScreen> _runEndScreenTemplate;
};

}  // namespace Mobile
