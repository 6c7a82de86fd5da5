#pragma once

#include "ui/menus/menu_screen.h"

namespace UI {

/// Names those whose work is in the game.
class CreditsScreen final : public MenuScreen {
    REFLECT(CreditsScreen, MenuScreen);
};

}  // namespace UI
