/*
 * Runs the pause menu: its buttons open the options or the compendium, resume or restart the run,
 * or leave for the title. Update acts on a click in the same frame, except for a restart, which
 * runs as a task until the player has answered. While the options, the compendium or the question
 * is open, the keys that would close this screen are ignored.
 */
#include "ui/menus/pause_screen.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "gameplay/map/map.h"
#include "gameplay/run/game.h"
#include "gameplay/run/tool_tip.h"
#include "platforms/input/control_scheme.h"
#include "platforms/runtime.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/leave_run.h"
#include "ui/menus/options/options_menu.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/widgets/exposed_button.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

using Platforms::Runtime;

// A menu that was not assigned counts as closed.
bool IsOpen(const MenuScreen* menu) {
    return menu && menu->IsShown();
}

}  // namespace

FIELDS(PauseScreen) {
    FIELD(OptionsButton).Required();
    FIELD(CompendiumButton).Required();
    FIELD(ResumeButton).Required();
    FIELD(RestartRun).Required();
    FIELD(OptionsMenu);
    FIELD(Compendium);
    FIELD(ExitToMainMenuButton).Required();
}

// Each opening starts at the pause menu itself, even if the options were left open the last time.
void PauseScreen::OnEnable() {
    Runtime::Instance->MouseToolTip->Hide();
    if (OptionsMenu) {
        OptionsMenu->Show(false);
    }
}

void PauseScreen::Update() {
    for (ExposedButton* button : {OptionsButton, CompendiumButton, ExitToMainMenuButton, RestartRun, ResumeButton}) {
        // Written on every frame, so the buttons come back by themselves once the compendium
        // closes.
        button->Interactable = !IsOpen(Compendium);
    }
    if (OptionsButton->Clicked()) {
        OptionsMenu->Show(true);
    }
    if (CompendiumButton->Clicked()) {
        Compendium->Show(true);
    }
    if (ExitToMainMenuButton->Clicked()) {
        SaveAndExit();
    }
    if (RestartRun->Clicked()) {
        StartTask(ConfirmRestart());
    }
    if (IsAskedToClose() || ResumeButton->Clicked()) {
        Show(false);
    }
}

bool PauseScreen::IsAskedToClose() const {
    // Closing under the question would end the task that waits for its answer, and leave it standing over the game.
    if (IsOpen(OptionsMenu) || IsOpen(Compendium) || Runtime::Instance->ConfirmationPopup->IsShown()) {
        return false;
    }
    return Engine::Input::ActionUp(Platforms::InputActionIds::OpenPauseMenu) ||
           (Platforms::UsesGamepad() && Engine::Input::ActionUp(Platforms::InputActionIds::UICancel));
}

// The game is read again after SaveAndReturnToTitle, so that call must leave it alive until this
// method has returned.
void PauseScreen::SaveAndExit() {
    Gameplay::Game& game = *Gameplay::Game::Instance;
    SaveAndReturnToTitle(game);
    if (game.Map->MapRoot->IsActiveInHierarchy()) {
        Engine::Log::Info("Map Active, so we dont send any Data");
    } else {
        // A hidden map means that the player leaves from inside a room. The turn's statistics end
        // first, so listeners get the data with that scope already ended.
        game.Data->Statistics.EndScope(Gameplay::EStatisticScope::Turn);
        OnEncounterCanceled.Raise(*game.Data);
    }
}

Engine::Task PauseScreen::ConfirmRestart() {
    using Utils::LocaHelper;
    const Engine::Ref<ConfirmationPopup> question = Runtime::Instance->ConfirmationPopup;
    if (question->IsShown()) {
        co_return;
    }
    co_await question->ShowFrameTask(LocaHelper::GetTranslation("MainScene/PopupDialog/RestartConfirmation"),
                                     LocaHelper::GetTranslation("Buttons/Yes"),
                                     LocaHelper::GetTranslation("Buttons/No"));
    if (question->WasConfirmed) {
        // Deleted before the scene loads, or MainScene could pick up the old run again.
        Runtime::DeleteCurrentSave();
        Engine::Scenes::Load("MainScene");
    }
}

}  // namespace UI
