/*
 * Lets the player move between level 0 and the highest level open to them, and redraws the texts,
 * picture and buttons on each move. Update turns button presses into handler calls, and these end
 * in SetSelectedIndex, which stores the level and refreshes the display. Init has to come first,
 * because it sets the upper bound that the right and max buttons use.
 */
#include "ui/menus/setup/debt_level_chooser.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/settings/difficulty.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {

using Platforms::Runtime;

FIELDS(DebtLevelChooser) {
    FIELD(LeftButton).Required();
    FIELD(RightButton).Required();
    FIELD(MinButton).Required();
    FIELD(MaxButton).Required();
    FIELD(DebtImage).Required();
    FIELD(DebtLevelLabel).Required();
    FIELD(ModifierLabel).Required();
}

void DebtLevelChooser::Init(int selectedLevel) {
    _maxDebtLevel =
        std::min(Runtime::Configuration->MaxDifficultyLevel(), Runtime::Progress->ProgressData.UnlockedDifficultyLevel);
    SetSelectedIndex(selectedLevel);
}

// Does not clamp: index must have an entry in both DifficultyLevels and DifficultyLevelSprites,
// which are read with at(). The step buttons clamp before they call.
void DebtLevelChooser::SetSelectedIndex(int index) {
    SelectedDebtLevel = index;
    SelectedDifficultyModifier = Runtime::Configuration->DifficultyLevels.at(index);
    const std::string number = Utils::ExtensionMethods::ToCompactNumberString(index);
    DebtLevelLabel->SetText(
        Utils::LocaHelper::GetTranslation("StartScene/DebtLevelScreen/Level", {{"Number", number}}));
    ModifierLabel->SetText(SelectedDifficultyModifier->Description.ToString());
    DebtImage->SetSprite(Runtime::Configuration->DifficultyLevelSprites.at(index));
    LockButtonsAtTheEnds();
}

const Gameplay::DifficultyModifierSetting* DebtLevelChooser::GetSelectedDifficultyLevel() const {
    // Reads the table instead of SelectedDifficultyModifier, which is still null before the first
    // SetSelectedIndex.
    return SelectedDebtLevel < 0 ? nullptr : Runtime::Configuration->DifficultyLevels.at(SelectedDebtLevel);
}

void DebtLevelChooser::LeftButtonClicked() {
    SetSelectedIndex(std::max(SelectedDebtLevel - 1, 0));
}

void DebtLevelChooser::RightButtonClicked() {
    SetSelectedIndex(std::min(SelectedDebtLevel + 1, _maxDebtLevel));
}

void DebtLevelChooser::OnEnable() {
    SelectableUIElement::OnEnable();
    // Selecting the current level again rebuilds its texts in the new language.
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, [this] { SetSelectedIndex(SelectedDebtLevel); });
}

void DebtLevelChooser::OnDisable() {
    SelectableUIElement::OnDisable();
    Platforms::PlatformSettings::OnLanguageChange.Unsubscribe(this);
}

void DebtLevelChooser::Update() {
    SelectableUIElement::Update();
    if (LeftButton->Clicked(true, Selected)) {
        LeftButtonClicked();
    }
    if (RightButton->Clicked(true, Selected)) {
        RightButtonClicked();
    }
    if (MinButton->Clicked(true, Selected)) {
        MinButtonClicked();
    }
    if (MaxButton->Clicked(true, Selected)) {
        MaxButtonClicked();
    }
}

void DebtLevelChooser::LockButtonsAtTheEnds() const {
    // With a maximum of 5, level 0 disables left and min, level 5 disables right and max, and
    // level 3 leaves all four usable. With a maximum of 0 all four are disabled.
    LeftButton->Interactable = MinButton->Interactable = SelectedDebtLevel > 0;
    RightButton->Interactable = MaxButton->Interactable = SelectedDebtLevel < _maxDebtLevel;
}

}  // namespace UI
