/*
 * Adapts the options menu by switching some rows off and others on, then relinking the neighbours
 * so that navigation follows the rows now shown. `OverwriteUi` finds the pause screen's menu, and
 * the static method does the work on whichever menu it is given.
 */
#include "mobile/overwriters/options_menu_ui_overwriter.h"

#include "engine/assets/fields.h"
#include "gameplay/run/game.h"
#include "kest/extensions/ui_extensions.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/options/value_chooser.h"
#include "ui/menus/options/value_slider.h"
#include "ui/menus/pause_screen.h"
#include "ui/widgets/navigation_layer.h"

namespace Mobile {

using Gameplay::Game;
using Kest::NavigationExtension;

FIELDS(OptionsMenuUiOverwriter) {}

void OptionsMenuUiOverwriter::OverwriteUi() const {
    if (Game::Instance && Game::Instance->PauseScreen) {
        // If the reference holds no `OptionsMenu`, the call receives null and does nothing.
        ApplyChangesToOptionsMenu(Game::Instance->PauseScreen->OptionsMenu.As<UI::OptionsMenu>());
    }
}

void OptionsMenuUiOverwriter::ApplyChangesToOptionsMenu(UI::OptionsMenu* menu) {
    if (!menu) {
        return;
    }
    for (const auto& row : {menu->ResolutionChooser, menu->FullscreenModeChooser, menu->MouseInputChooser,
                            menu->ShowKeyboardHotkeyChooser, menu->VSyncChooser}) {
        row->Owner().SetActive(false);
    }
    for (const auto& row :
         {menu->ClawDropInputChooser, menu->ScreenScaleChooser, menu->FpsChooser, menu->ControllerAcceptChooser}) {
        row->Owner().SetActive(true);
    }
    // Hidden rows must not remain as neighbours, or the selection could move to a row that is not
    // shown. The links run from game speed through controller accept to music volume, and back.
    NavigationExtension::SetNavigation(*menu->LanguageChooser, menu->FpsChooser);
    NavigationExtension::SetNavigation(*menu->GameSpeedChooser, nullptr, menu->ControllerAcceptChooser);
    NavigationExtension::SetNavigation(*menu->ControllerAcceptChooser, menu->GameSpeedChooser, menu->MusicVolumeSlider);
    NavigationExtension::SetNavigation(*menu->MusicVolumeSlider, menu->ControllerAcceptChooser);
    if (auto* layer = menu->Owner().Get<UI::NavigationLayer>()) {
        // The first selection has to be a row that is active; this one was switched on above.
        layer->FirstSelected = menu->ClawDropInputChooser;
    }
}

}  // namespace Mobile
