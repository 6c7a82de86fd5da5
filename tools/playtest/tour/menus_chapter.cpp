/*
 * Walks through the menus before and around a run and photographs each screen: title, save slots,
 * fighter, debt and paw selection, the same path by gamepad, and the pause screen with its
 * compendium. Progress is staged first where a screen should look well used, then the menus are
 * driven by clicks on their real buttons. Most steps start from the screen that the step before
 * left open, so their order matters.
 */
#include "engine/app/preferences.h"
#include "engine/core/enums.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/bot/hands/hands.h"
#include "playtest/harness/career.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/items/item_deck_display.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/pause_screen.h"
#include "ui/menus/paws/item_selection_button.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/menus/paws/lucky_paw_selection_screen.h"
#include "ui/menus/saves/save_slot_display.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/setup/character_information_panel.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/setup/debt_level_chooser.h"
#include "ui/menus/setup/difficulty_selection_screen.h"
#include "ui/menus/setup/fighter_skin_selector.h"
#include "ui/menus/title/credits_screen.h"
#include "ui/menus/title/news_panels.h"
#include "ui/menus/title/start_menu.h"
#include "ui/menus/title/welcome_popup.h"
#include "ui/popups/notification_screen.h"
#include "ui/widgets/dynamic_item_list.h"

namespace Playtest {
namespace {

using Platforms::Runtime;

constexpr double kSettleTime = 0.6;

// Clicks the middle of the target's rectangle on the screen, so the target has to be visible and
// uncovered at that moment.
void Click(Tour& tour, const Engine::Component& target) {
    Hands::For(tour)->Click(Engine::RectOf(target).ScreenRect().Center());
    // What the staged career unlocks on the way would cover the screen.
    tour.RunSeconds(kSettleTime);
    // Cleared after the wait and not before it, so that notices set off by the click have had time
    // to turn up. The frame that follows lets the screen catch up before a shot.
    Runtime::Instance->NotificationScreen->Clear();
    tour.RunFrames();
}

void ClickAndShoot(Tour& tour, const Engine::Component& target, std::string_view name) {
    Click(tour, target);
    tour.Shoot(name);
}

// The preference is written before the scene opens so that the start menu finds it there. Each
// call opens the scene anew, so use the menu it returns and not one from an earlier call.
UI::StartMenu& OpenTitle(Tour& tour) {
    Engine::Preferences::SetInt(UI::StartMenu::HAS_PLAYED_INTO_PREF, 1);
    tour.OpenScene("StartScene");
    tour.RunSeconds(kSettleTime);
    return *Engine::FindFirst<UI::StartMenu>();
}

void VisitTitle(Tour& tour) {
    tour.Launch();
    tour.RunSeconds(1.5);
    tour.Shoot("splash");
    const UI::StartMenu& title = OpenTitle(tour);
    tour.Shoot("title");
    ClickAndShoot(tour, *title.CreditsButton, "credits");
    // The credits have to be left before the options button of the title can be clicked.
    Click(tour, *title.CreditsScreen->BackButton);
    ClickAndShoot(tour, *title.OptionsButton, "options");
    ClickAndShoot(tour, *title.OptionsMenu->EnterCodeButton, "options_code");

    // The code entry is still open at this point; opening the title again is the way out of it.
    const UI::StartMenu& again = OpenTitle(tour);
    // The news and the promotion are filled in by hand, so the picture does not depend on what a
    // service would deliver.
    again.NewsPanel->Init(std::make_shared<Platforms::NewsItem>(
        Platforms::NewsItem{.Header = "High tide",
                            .Body = "The boiler deck has flooded again. Bring boots.",
                            .ButtonUri = "https://example.org"}));
    again.PromoPanel->Init(std::make_shared<Platforms::PromoItem>(
        Platforms::PromoItem{.ID = 1, .Body = "Two goes for the price of two."}));
    tour.RunSeconds(kSettleTime);
    tour.Shoot("title_news");
    again.WelcomePopup->Show(true);
    tour.RunSeconds(kSettleTime);
    tour.Shoot("welcome");
}

// Relies on the order of the list: the last tile serves for the daily picture and the one before
// it for the locked fighter, so the list needs at least two tiles.
void VisitFighters(Tour& tour, const UI::CharacterSelectionScreen& screen) {
    const UI::CharacterInformationPanel& panel = *screen.CharacterInfoPanel;
    const auto& tiles = screen.CharacterList->Items;
    ClickAndShoot(tour, *panel.HighscoreToggle, "fighters_scores");
    ClickAndShoot(tour, *panel.RewardToggle, "fighters_prizes");
    ClickAndShoot(tour, *tiles.back(), "fighters_daily");
    ClickAndShoot(tour, *tiles.at(tiles.size() - 2), "fighters_locked");
    // Goes back to the first fighter, who stays chosen for the skins below and for the start
    // button that VisitSetup clicks next.
    Click(tour, *tiles.front());

    const UI::ItemSelectionPopup& skins = *screen.FighterDisplay->SkinSelectionPopup;
    Click(tour, *screen.FighterDisplay->SkinSelectionButton);
    ClickAndShoot(tour, *skins.ItemList->Items.back(), "fighters_skins");
    // Applying closes the choice of skins, which would otherwise lie over the screen that
    // VisitSetup goes on with.
    Click(tour, *skins.ApplyButton);
}

// Opens the first slot, picks the third item on offer and applies it, so at least three items must
// be there; at() throws if they are not.
void VisitPaws(Tour& tour, const UI::LuckyPawSelectionScreen& screen) {
    Click(tour, *screen.LuckyPawSlots.front());
    ClickAndShoot(tour, *screen.ItemSelectionPopup->ItemList->Items.at(2), "paws_choice");
    ClickAndShoot(tour, *screen.ItemSelectionPopup->ApplyButton, "paws");
}

void VisitSetup(Tour& tour) {
    constexpr int kWinners = 10;
    // Leaves a saved run behind, made before the title opens, for the save slots to show.
    StartRun(tour, "fox", 3).SaveGame();
    // Gives ten fighters a win each at rising debt: the first at 2, the second at 4, and the tenth
    // at 2 * 9 + 2 = 20. The configuration must hold at least ten fighters.
    for (int i = 0; i < kWinners; ++i) {
        RecordWin(*Runtime::Configuration->Fighters.at(i), 2 * i + 2);
    }
    // Together with the win at 2 from the loop above, the first fighter ends up with wins at 0, 1,
    // 2, 7, 12 and 20.
    for (const int debt : {0, 1, 7, 12, 20}) {
        RecordWin(*Runtime::Configuration->Fighters.front(), debt);
    }
    Runtime::Progress->ProgressData.UnlockItem(Runtime::Configuration->TopDebtSkin, true);
    // Opened only now, so that the menus are built from the progress staged above.
    const UI::StartMenu& title = OpenTitle(tour);
    tour.RunSeconds(2.0);
    ClickAndShoot(tour, *title.StartGameButton, "save_slots");
    ClickAndShoot(tour, *title.SaveSlotScreen->Slots().at(1), "fighters");
    const UI::CharacterSelectionScreen& fighters = *title.CharacterSelectionScreen;
    VisitFighters(tour, fighters);

    const UI::DifficultySelectionScreen& debt = *fighters.DifficultySelectionScreen;
    Click(tour, *fighters.StartButton);
    ClickAndShoot(tour, *debt.DebtLevelChooser->MaxButton, "debt");
    Click(tour, *debt.NextButton);
    VisitPaws(tour, *debt.LuckyPawSelectionScreen);
}

/// As a player sees them after one lost run, with the focus showing.
void VisitSetupByGamepad(Tour& tour) {
    const UI::StartMenu& title = OpenTitle(tour);
    Runtime::Progress->ProgressData.RegisterRun(Runtime::Configuration->FirstPlaythroughFighter, 2, 0, {});
    const std::unique_ptr<Hands> gamepad = MakeGamepadHands(tour);
    // Sends the action to whatever holds the focus, waits for the screen to change and shoots. The
    // steps below therefore depend on where the one before left the focus, and cannot be reordered
    // or dropped singly.
    const auto pressAndShoot = [&](Platforms::InputActionIds action, std::string_view name) {
        gamepad->Trigger(action);
        tour.RunSeconds(kSettleTime);
        tour.Shoot(name);
    };
    using enum Platforms::InputActionIds;
    // The only step that names its button; it puts the gamepad on a known spot from which the
    // plain actions carry on.
    gamepad->Press(title.OptionsButton);
    pressAndShoot(UIDownButton, "gamepad_options");
    pressAndShoot(UICancel, "gamepad_title");
    pressAndShoot(UISubmit, "gamepad_save_slots");
    pressAndShoot(UISubmit, "gamepad_fighters");
    pressAndShoot(ShowItemDetails, "gamepad_start_deck");
    // Backs out of the deck without a picture, so that the next submit reaches the fighter screen
    // again.
    gamepad->Trigger(UICancel);
    pressAndShoot(UISubmit, "gamepad_debt");
    pressAndShoot(UISubmit, "gamepad_paws_locked");
}

void VisitCompendium(Tour& tour) {
    const Gameplay::Game& game = StartRun(tour);
    Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    // Generic because enemies and items are lists of different types.
    const auto meetMost = [&progress](const auto& assets) {
        for (std::size_t i = 0; i < assets.size(); ++i) {
            // Leaves out every fourth entry, so the compendium shows both met and unmet ones: of
            // ten assets, those at 3 and 7 stay unmet.
            if (i % 4 != 3) {
                progress.IncreaseEncounterCount(assets[i]);
            }
        }
    };
    meetMost(Runtime::Configuration->Enemies);
    meetMost(Runtime::Configuration->Items);
    progress.UnlockShiny(&Named<Gameplay::EnemySetting>("crab"));

    game.PauseScreen->Show(true);
    tour.RunSeconds(kSettleTime);
    ClickAndShoot(tour, *game.PauseScreen->OptionsButton, "pause_options");
    // The options have to close before the compendium button beneath them can be clicked.
    Click(tour, *game.PauseScreen->OptionsMenu->BackButton);
    Click(tour, *game.PauseScreen->CompendiumButton);
    // The picture takes its name from the category, so a tab added to the list gets its own shot
    // without a change here.
    for (const UI::CompendiumCategoryButton& tab : game.PauseScreen->Compendium->AllButtons) {
        ClickAndShoot(tour, *tab.Button, "compendium_" + std::string(Engine::EnumName(tab.Category)));
    }
}

const TourChapter kTitle("menus_title", VisitTitle);
const TourChapter kSetup("menus_setup", VisitSetup);
const TourChapter kGamepad("menus_gamepad", VisitSetupByGamepad, EEdition::Desktop);
const TourChapter kCompendium("menus_compendium", VisitCompendium);

}  // namespace
}  // namespace Playtest
