/*
 * Exchanges popups and end screens for copies of templates and points the game or the runtime at
 * the copies. Each copy takes over whether the old screen was showing, so a swap does not open or
 * close anything. What becomes of the old object differs: the tabbed window and the item details
 * are destroyed, the end screens are switched off. Deck, reward and stats tabs are exchanged as
 * templates only.
 */
#include "mobile/overwriters/popup_overwriters.h"

#include "engine/assets/fields.h"
#include "gameplay/run/game.h"
#include "platforms/runtime.h"
#include "ui/menus/game_over_screen.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/popups/run_end_screen.h"
#include "ui/tabs/deck_tab.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/tabs/stats_tab.h"
#include "ui/tabs/tabbed_popup_window.h"

namespace Mobile {
namespace {

using Engine::Ref;
using Gameplay::Game;

/// Points `screen` at a copy that is as active as the old one was, and answers with the old one's object.
template <class T>
Engine::SceneObject& Replace(Ref<T>& screen, const Ref<T>& replacement) {
    // Has to be taken before the assignment, after which `screen` names the copy. It is returned
    // so that the caller can choose between destroying the old object and switching it off.
    Engine::SceneObject& old = screen->Owner();
    screen = CopyBeside(*screen, replacement);
    screen->Owner().SetActive(old.IsActiveSelf());
    return old;
}

}  // namespace

FIELDS(PopupUiOverwriter) {
    FIELD(_popupPosition);
    FIELD(_overwriteDeckTab);
    FIELD(_deckTabTemplateReplacement);
    FIELD(_overwriteRewardSelectionTab);
    FIELD(_rewardSelectionTabTemplateReplacement);
    FIELD(_overwriteStatsTab);
    FIELD(_statsTabTemplateReplacement);
    FIELD(_overwritePopupWindow);
    FIELD(_tabbedPopupWindowTemplate);
}

void PopupUiOverwriter::OverwriteUi() const {
    Game* game = Game::Instance;
    if (!game) {
        return;
    }
    // Needs both the flag and a template; with either one missing the game keeps its own window.
    // The same holds for the three tabs below.
    if (_overwritePopupWindow && _tabbedPopupWindowTemplate) {
        Engine::Destroy(Replace(game->PopupWindow, _tabbedPopupWindowTemplate));
    }
    if (_overwriteDeckTab && _deckTabTemplateReplacement) {
        game->DeckTabTemplate = _deckTabTemplateReplacement;
    }
    if (_overwriteRewardSelectionTab && _rewardSelectionTabTemplateReplacement) {
        game->RewardSelectionTabTemplate = _rewardSelectionTabTemplateReplacement;
    }
    if (_overwriteStatsTab && _statsTabTemplateReplacement) {
        game->StatsTabTemplate = _statsTabTemplateReplacement;
    }
    // Applies to whichever window the game now holds, so the position also takes effect when the
    // window was not replaced.
    MoveInWorld(game->PopupWindow->Owner(), _popupPosition);
}

FIELDS(ItemDetailPopupOverwriter) {
    FIELD(_template).Required();
}

void ItemDetailPopupOverwriter::OverwriteUi() const {
    Platforms::Runtime* runtime = Platforms::Runtime::Instance;
    if (!runtime || !runtime->ItemDetails) {
        return;
    }
    // Refers to the object and not to the runtime's field, so the old popup can still be read once
    // the field names the copy.
    const UI::ItemDetailPopup& old = *runtime->ItemDetails;
    runtime->ItemDetails = CopyBeside(old, _template);
    MoveInWorld(runtime->ItemDetails->Owner(), old.Owner().Position());
    runtime->ItemDetails->Show(old.IsShown());
    // Only now, as the position and the shown state were read from the old popup.
    Engine::Destroy(old.Owner());
}

FIELDS(EndScreenUiOverwriter) {
    FIELD(_gameOverScreenTemplate).Required();
    FIELD(_runEndScreenTemplate).Required();
}

void EndScreenUiOverwriter::OverwriteUi() const {
    if (Game* game = Game::Instance) {
        // The copy has already taken the old screen's active state when the old one is switched
        // off: if that was true, the new screen shows and the old one does not.
        Replace(game->RunEndScreen, _runEndScreenTemplate).SetActive(false);
        Replace(game->GameOverScreen, _gameOverScreenTemplate).SetActive(false);
    }
}

}  // namespace Mobile
