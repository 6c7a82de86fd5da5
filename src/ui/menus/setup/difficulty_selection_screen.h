#pragma once

#include "ui/menus/menu_screen.h"

namespace UI {

class DebtLevelChooser;
class LuckyPawSelectionScreen;

/// Where the player picks a debt level.
class DifficultySelectionScreen final : public MenuScreen {
    REFLECT(DifficultySelectionScreen, MenuScreen);

public:
    /// The level that the screen was last left with in this launch, or -1.
    static inline int LastSelectedDifficulty = -1;

    Engine::Ref<ExposedButton> NextButton;
    Engine::Ref<UI::DebtLevelChooser> DebtLevelChooser;
    Engine::Ref<UI::LuckyPawSelectionScreen> LuckyPawSelectionScreen;

    void Init() override;
    void BackButtonClicked() override;

protected:
    void Update() override;
};

}  // namespace UI
