/*
 * Declares the element that shows one sticker and reports its selection to the album. `Init` must
 * run right after it is instantiated, since the handlers and `Update` use the parent list without
 * a check.
 */
#pragma once

#include <memory>

#include "ui/menus/compendium/sticker.h"
#include "ui/widgets/hover_effects.h"
#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace UI {

class StickerList;

/// A sticker on the open page.
class StickerItem final : public SelectableUIElement {
    REFLECT(StickerItem, SelectableUIElement);

public:
    Engine::Ref<Engine::Image> Image;
    Engine::Color SelectedOutlineColor;
    Engine::Color NormalOutlineColor;
    Engine::Ref<StickerList> ParentList;
    std::shared_ptr<UI::Sticker> Sticker;

    void Init(StickerList* parentList, std::shared_ptr<UI::Sticker> sticker, float scale, float outlineWidth);

    void OnSelect(bool byPointer) override;
    void OnDeselect() override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void Update() override;

private:
    void Lift(bool lifted);

    HoverScaler _scaler;
    // The resting scale passed to `Init`, to which the sticker returns once it is no longer
    // lifted.
    float _hoverScale = 1.0f;
    bool _isHidden = false;
};

}  // namespace UI
