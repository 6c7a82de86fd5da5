// The bot opens none of these. It finds them open when it takes over from the monkey.

#include "engine/input/input_feed.h"
#include "gameplay/run/game.h"
#include "mobile/services/user_reporting_ui_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "playtest/bot/top_layer.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/pause_screen.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/menus/title/credits_screen.h"
#include "ui/popups/automatic_restart_popup.h"
#include "ui/popups/input_popup.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/tabs/tabbed_popup_window.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

using Platforms::InputActionIds;

/// Where the button is out of reach there is still Escape, which is also a phone's back key.
void PressOrEscape(Bot& bot, UI::ExposedButton* button) {
    if (!bot.Hand().Press(button)) {
        Engine::InputFeed::TapKey(Engine::EKey::Escape);
    }
}

// Builds a routine that leaves a screen by one of its buttons. Screen and button are template
// arguments, so the lambda captures nothing. OnTop is dereferenced unchecked, relying on IsOnTop
// having held just before. The result is returned as a temporary, so each constant below is built
// in place without a copy.
template <class Screen, auto Button>
BotRoutine WayOutOf(std::string_view name) noexcept {
    return {name, EBotLayer::Popup, IsOnTop<Screen>, [](Bot& bot) { PressOrEscape(bot, OnTop<Screen>()->*Button); }};
}

// Does not match while a reward selection is found inside the window, so LeaveTabs stops acting
// once it has turned back to one.
bool IsBrowsingTabs() {
    const auto* window = OnTop<UI::TabbedPopupWindow>();
    return window && !window->Owner().GetInChildren<UI::ItemRewardSelectionTab>();
}

/// A window with a reward in it cannot be closed, only turned back to that tab.
void LeaveTabs(Bot& bot) {
    const UI::TabbedPopupWindow& window = *OnTop<UI::TabbedPopupWindow>();
    // Looks for a tab whose content is still unfinished; tabs without content are passed over.
    // Finding none means that the window may be closed.
    const auto open = std::ranges::find_if(
        window.Tabs, [](const UI::TabSettings& tab) { return tab.Content && !tab.Content->HasFinished(); });
    if (open == window.Tabs.end()) {
        // The close button may be missing or disabled, in which case the dismiss button is tried.
        // Escape backs up either.
        const bool hasClose = window.CloseButton && window.CloseButton->IsActiveAndEnabled();
        PressOrEscape(bot, hasClose ? window.CloseButton : window.DismissButton);
    } else if (!bot.Hand().Press(open->TabButton)) {
        // With the tab's own button out of reach, the window's tab-down actions are triggered
        // instead. The next call looks at the tabs afresh.
        bot.Hand().Trigger(window.ToggleTabDownAction);
        bot.Hand().Trigger(window.ToggleTabDownAlternativeAction);
    }
}

// Returns the button that closes the open overview, or null if there is none. A shown pause screen
// also gives null, so the pause is left first. If both overviews are open, the claw machine's goes
// first and the dungeon's on a later call.
UI::ExposedButton* ButtonOfOpenOverview() {
    const Gameplay::Game* game = RunningGame();
    if (!game || game->PauseScreen->IsShown()) {
        return nullptr;
    }
    if (game->ClawMachineOverview->IsShown()) {
        return game->ClawMachineOverviewButton;
    }
    return game->DungeonOverview->IsShown() ? game->DungeonOverviewButton.Get() : nullptr;
}

bool IsReportFormOnTop() {
    // The current layer may sit deeper inside the form, so its parents are searched for the form's
    // manager.
    const UI::NavigationLayer* layer = UI::NavigationLayer::CurrentLayer;
    return layer && layer->Owner().GetInParents<Mobile::UserReportingUiManager>();
}

bool IsGameOver() {
    return RunningGame() && RunningGame()->GameOverScreen->IsShown();
}

// These differ only in the screen and the button that leaves it, so another such screen needs just
// one more line.
const BotRoutine kOptions = WayOutOf<UI::OptionsMenu, &UI::OptionsMenu::BackButton>("options");
const BotRoutine kCompendium = WayOutOf<UI::CompendiumScreen, &UI::CompendiumScreen::BackButton>("compendium");
const BotRoutine kCredits = WayOutOf<UI::CreditsScreen, &UI::CreditsScreen::BackButton>("credits");
const BotRoutine kChoice = WayOutOf<UI::ItemSelectionPopup, &UI::ItemSelectionPopup::CloseButton>("item_selection");
const BotRoutine kEntry = WayOutOf<UI::InputPopup, &UI::InputPopup::CloseButton>("text_entry");
const BotRoutine kPause = WayOutOf<UI::PauseScreen, &UI::PauseScreen::ResumeButton>("pause");
const BotRoutine kIdle = WayOutOf<UI::AutomaticRestartPopup, &UI::AutomaticRestartPopup::CancelButton>("idle");
// The phone's back key, since the form may stand in front of any other.
const BotRoutine kReport("report", EBotLayer::Form, IsReportFormOnTop,
                         [](Bot& /*bot*/) { Engine::InputFeed::TapKey(Engine::EKey::Escape); });
const BotRoutine kTabs("tabs", EBotLayer::Popup, IsBrowsingTabs, LeaveTabs);
// Item details are left by the submit action, with no button press and so no fallback to Escape.
const BotRoutine kDetails("item_details", EBotLayer::Popup, IsOnTop<UI::ItemDetailPopup>,
                          [](Bot& bot) { bot.Hand().Trigger(InputActionIds::UISubmit); });
// Condition and action ask the same function, so the action finds a button as long as the overview
// is still open.
const BotRoutine kOverview(
    "overview", EBotLayer::Screen, [] { return ButtonOfOpenOverview() != nullptr; },
    [](Bot& bot) { PressOrEscape(bot, ButtonOfOpenOverview()); });
// There is no Escape here: if the press fails, the screen stays up and the condition still holds
// for another try.
const BotRoutine kGameOver("game_over", EBotLayer::Screen, IsGameOver,
                           [](Bot& bot) { bot.Hand().Press(RunningGame()->GameOverScreen->ExitToMenuButton); });

}  // namespace
}  // namespace Playtest
