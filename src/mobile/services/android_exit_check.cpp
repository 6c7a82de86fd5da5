/*
 * Quits the application on the back key, which arrives as Escape, when no screen or popup is open.
 * Each LateUpdate compares the state of the screens with the one remembered from the frame before,
 * and both must be clear for the press to count.
 */
#include "mobile/services/android_exit_check.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/paws/lucky_paw_selection_screen.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/setup/debt_level_chooser.h"
#include "ui/menus/setup/difficulty_selection_screen.h"
#include "ui/menus/title/credits_screen.h"
#include "ui/menus/title/start_menu.h"

namespace Mobile {

FIELDS(AndroidExitCheck) {
    FIELD(_startMenu).Required();
    FIELD(_startGameScreen).Required();
    FIELD(_popups);
}

void AndroidExitCheck::LateUpdate() {
    // A screen that this very press has closed still counts.
    const bool wasOpen = std::exchange(_wasAnyScreenOpen, IsAnyScreenOpen());
    // Say the options menu is open in frame 1 and a press closes it in frame 2: wasOpen is still
    // true, so the game stays. A press in frame 3 finds both flags false and quits. The exchange
    // above has to run every frame, not just on a press, or the remembered state would be stale.
    if (Engine::Input::KeyDown(Engine::EKey::Escape) && !wasOpen && !_wasAnyScreenOpen) {
        Engine::Application::Quit();
    }
}

// A new title screen that handles the back key itself has to be added here or to _popups, or the
// same press would also quit the game. The pointers in the list are called through directly, so
// each must be set.
bool AndroidExitCheck::IsAnyScreenOpen() const {
    const UI::DifficultySelectionScreen& difficulty = *_startGameScreen->DifficultySelectionScreen;
    const std::initializer_list<const Engine::Component*> screens{_startGameScreen,
                                                                  &difficulty,
                                                                  difficulty.DebtLevelChooser,
                                                                  difficulty.LuckyPawSelectionScreen,
                                                                  _startMenu->SaveSlotScreen,
                                                                  _startMenu->CreditsScreen,
                                                                  _startMenu->OptionsMenu,
                                                                  _startMenu->CompendiumScreen};
    return std::ranges::any_of(screens, &Engine::Component::IsActiveAndEnabled) ||
           std::ranges::any_of(_popups, [](const auto& popup) { return popup->IsActiveInHierarchy(); });
}

}  // namespace Mobile
