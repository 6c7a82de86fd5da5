#pragma once

#include "ui/menus/menu_screen.h"
#include "ui/widgets/selectable_ui_element.h"

namespace UI {

/// Where the player picks a debt level.
class DifficultySelectionScreen final : public MenuScreen {
    REFLECT(DifficultySelectionScreen, MenuScreen);

public:
    Engine::Ref<SelectableUIElement> DebtLevelChooser;
    Engine::Ref<MenuScreen> LuckyPawSelectionScreen;
};

}  // namespace UI
