/*
 * Shows and hides a menu, and turns focus messages and back clicks into calls that subclasses can
 * override.
 */
#include "ui/menus/menu_screen.h"

#include "engine/assets/fields.h"
#include "platforms/runtime.h"
#include "ui/popups/input_popup.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {

FIELDS(MenuScreen) {
    FIELD(BackButton);
}

void MenuScreen::Show(bool show) {
    Owner().SetActive(show);
    if (show) {
        Init();
    }
}

void MenuScreen::OnMessage(std::string_view name) {
    if (name == NavigationLayer::kSelectedMessage) {
        OnLayerSelected();
    }
}

void MenuScreen::Update() {
    const InputPopup* entry = Platforms::Runtime::Instance->InputPopup;
    // The button is optional, and is ignored while the input popup is open, so that the menu does
    // not close beneath it.
    if (BackButton && BackButton->Clicked() && !(entry && entry->IsShown())) {
        BackButtonClicked();
    }
}

}  // namespace UI
