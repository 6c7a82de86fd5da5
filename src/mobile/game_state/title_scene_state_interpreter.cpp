/*
 * Polls the title scene's menus each frame and reports the topmost one that is shown as a
 * `UiState`. Update finds the state and ChangeTo stores and announces it; OnDestroy goes through
 * ChangeTo as well, so leaving the scene is announced like any other change.
 */
#include "mobile/game_state/title_scene_state_interpreter.h"

#include "engine/assets/fields.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/paws/lucky_paw_selection_screen.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/setup/difficulty_selection_screen.h"
#include "ui/menus/title/credits_screen.h"
#include "ui/menus/title/start_menu.h"

namespace Mobile::TitleSceneGameState {

FIELDS(TitleSceneStateInterpreter) {
    FIELD(StartMenu);
}

void TitleSceneStateInterpreter::Update() {
    if (!StartMenu) {
        return;
    }
    // The character and difficulty screens must both be set, since they are followed without a
    // test.
    const UI::DifficultySelectionScreen& difficulty = *StartMenu->CharacterSelectionScreen->DifficultySelectionScreen;
    const std::initializer_list<std::pair<const UI::MenuScreen*, UiState>> topmostFirst{
        {StartMenu->CompendiumScreen, UiState::Compendium},
        {StartMenu->CreditsScreen, UiState::Credits},
        {StartMenu->OptionsMenu, UiState::OptionsMenu},
        {difficulty.LuckyPawSelectionScreen, UiState::PawSelection},
        {&difficulty, UiState::DifficultySelection},
        {StartMenu->CharacterSelectionScreen, UiState::CharacterSelection},
        {StartMenu->SaveSlotScreen, UiState::SaveSlotScreen},
    };
    const auto* shown = std::ranges::find_if(topmostFirst, [](const auto& screen) { return screen.first->IsShown(); });
    ChangeTo(shown == topmostFirst.end() ? UiState::StartScreen : shown->second);
}

void TitleSceneStateInterpreter::ChangeTo(UiState state) {
    // Stored before the event is raised, so a listener that asks for the current state gets the
    // new one.
    if (std::exchange(_currentState, state) != state) {
        OnStateChange.Raise(state);
    }
}

}  // namespace Mobile::TitleSceneGameState
