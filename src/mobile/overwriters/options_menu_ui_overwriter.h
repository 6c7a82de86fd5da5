#pragma once

#include "mobile/overwriters/ui_overwriter.h"

namespace UI {
class OptionsMenu;
}

namespace Mobile {

/// Gives the pause screen's options the phone's rows.
class OptionsMenuUiOverwriter final : public UiOverwriter {
    REFLECT(OptionsMenuUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

    /// Swaps the rows for window, mouse and keyboard for those of a phone. Null is ignored.
    static void ApplyChangesToOptionsMenu(UI::OptionsMenu* menu);
};

}  // namespace Mobile
