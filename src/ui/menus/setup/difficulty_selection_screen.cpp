/*
 * Takes the player from the debt level to the paw selection and remembers the level between
 * visits. Init hands the remembered level to the chooser, and both ways out, back and next, store
 * the chooser's level again.
 */
#include "ui/menus/setup/difficulty_selection_screen.h"

#include "engine/app/frame_loop.h"
#include "engine/assets/fields.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "ui/menus/paws/lucky_paw_selection_screen.h"
#include "ui/menus/setup/debt_level_chooser.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

// Initialising this constant registers the handler, and the static's address serves as the
// subscriber key.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    Engine::OnEngineReset().Subscribe(&DifficultySelectionScreen::LastSelectedDifficulty,
                                      [] { DifficultySelectionScreen::LastSelectedDifficulty = -1; });
    return true;
}();

}  // namespace

FIELDS(DifficultySelectionScreen) {
    FIELD(NextButton).Required();
    FIELD(DebtLevelChooser).Required();
    FIELD(LuckyPawSelectionScreen).Required();
}

void DifficultySelectionScreen::Init() {
    // Turns the initial -1 into level 0, which the chooser can look up.
    LastSelectedDifficulty = std::max(LastSelectedDifficulty, 0);
    DebtLevelChooser->Init(LastSelectedDifficulty);
    LuckyPawSelectionScreen->Show(false);
}

void DifficultySelectionScreen::BackButtonClicked() {
    LastSelectedDifficulty = DebtLevelChooser->SelectedDebtLevel;
    Show(false);
}

void DifficultySelectionScreen::Update() {
    MenuScreen::Update();
    Platforms::SaveSettings* run = Platforms::Runtime::ActiveSaveSettings.get();
    // The active run is only dereferenced after a click, and must exist by then.
    if (NextButton->Clicked() && run->Mode == Gameplay::EGameMode::Normal) {
        run->DifficultyLevel = LastSelectedDifficulty = DebtLevelChooser->SelectedDebtLevel;
        LuckyPawSelectionScreen->Show(true);
    }
}

}  // namespace UI
