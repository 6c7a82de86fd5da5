#pragma once

#include "engine/ui/rect_transform.h"
#include "mobile/overwriters/ui_overwriter.h"

namespace Gameplay {
class PachinkoMachine;
}

namespace UI {
class BigItemDisplay;
class ExposedButton;
}  // namespace UI

namespace Mobile {

/// Shows the pachinko's prize on a card, gives it a drop button for the thumb, and lines its other buttons up.
class PachinkoUiOverwriter final : public UiOverwriter {
    REFLECT(PachinkoUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    void AddItemPreview(Gameplay::PachinkoMachine& machine) const;
    void LineUpButtons(const Gameplay::PachinkoMachine& machine) const;

    Engine::Vec2 _itemPreviewPosition{0.0f};  ///< In the world, as is the drop button's.
    Engine::Ref<UI::BigItemDisplay> _bigItemDisplayTemplate;
    Engine::Vec2 _dropButtonPosition{0.0f};
    Engine::Ref<UI::ExposedButton> _dropButtonTemplate;
    Engine::Insets _buttonPadding;  ///< For the buttons that lay out their own contents.
};

}  // namespace Mobile
