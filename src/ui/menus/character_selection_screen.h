#pragma once

#include "ui/menus/menu_screen.h"

namespace UI {

class DifficultySelectionScreen;

/// Where the player picks a fighter.
class CharacterSelectionScreen final : public MenuScreen {
    REFLECT(CharacterSelectionScreen, MenuScreen);

public:
    Engine::Ref<UI::DifficultySelectionScreen> DifficultySelectionScreen;

    /// Draws the selected fighter again, without the sound of a switch.
    void RefreshWithSelectedFighter();
};

}  // namespace UI
