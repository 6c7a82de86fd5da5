#pragma once

#include "ui/widgets/exposed_button.h"

namespace Gameplay {
class GameData;
}

namespace UI {

class SelectSaveSlotScreen;

/// One save slot, with a summary of its run. The whole of it is a button.
class SaveSlotDisplay final : public ExposedButton {
    REFLECT(SaveSlotDisplay, ExposedButton);

public:
    bool AlwaysHideDeleteButton = false;

    /// Without `data` the slot is empty. Without `parentScreen` it only displays, and leaves its clicks to be polled.
    void Init(SelectSaveSlotScreen* parentScreen, int slot, const Gameplay::GameData* data);
};

}  // namespace UI
