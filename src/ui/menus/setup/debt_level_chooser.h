/*
 * Declares a selector that holds one debt level together with the widgets that show it. Init fixes
 * the range, and the four click handlers change the level through SetSelectedIndex.
 */
#pragma once

#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class DifficultyModifierSetting;
}  // namespace Gameplay

namespace UI {

class ExposedButton;

/// Steps through the debt levels that the player has opened.
class DebtLevelChooser final : public SelectableUIElement {
    REFLECT(DebtLevelChooser, SelectableUIElement);

public:
    Engine::Ref<ExposedButton> LeftButton;
    Engine::Ref<ExposedButton> RightButton;
    Engine::Ref<ExposedButton> MinButton;
    Engine::Ref<ExposedButton> MaxButton;
    Engine::Ref<Engine::Image> DebtImage;
    Engine::Ref<Engine::Label> DebtLevelLabel;
    Engine::Ref<Engine::Label> ModifierLabel;
    // DifficultySelectionScreen reads this on leaving or confirming. Change it through
    // SetSelectedIndex, since a direct write leaves the labels, picture, buttons and
    // SelectedDifficultyModifier at the old level.
    int SelectedDebtLevel = 0;
    const Gameplay::DifficultyModifierSetting* SelectedDifficultyModifier = nullptr;

    void Init(int selectedLevel);
    void SetSelectedIndex(int index);
    /// Null for a negative level.
    const Gameplay::DifficultyModifierSetting* GetSelectedDifficultyLevel() const;
    void LeftButtonClicked();
    void RightButtonClicked();
    void MinButtonClicked() { SetSelectedIndex(0); }
    void MaxButtonClicked() { SetSelectedIndex(_maxDebtLevel); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LockButtonsAtTheEnds() const;

    // The lower of the configured maximum and the player's unlocked level, taken once in Init.
    int _maxDebtLevel = 0;
};

}  // namespace UI
