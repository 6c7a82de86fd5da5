#pragma once

#include "ui/menus/menu_screen.h"

namespace UI {

/// Offers the three save slots.
class SelectSaveSlotScreen final : public MenuScreen {
    REFLECT(SelectSaveSlotScreen, MenuScreen);
};

}  // namespace UI
