#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class PickupItemData;
class ToolTip;
}  // namespace Gameplay

namespace UI {

class ItemSelectionGroup;

/// Whether an item may be selected. An empty filter lets all through.
using ItemFilter = std::function<bool(const Gameplay::PickupItemData&)>;

/// Gives the image the tint and picture that the item has everywhere.
void ShowItemPicture(Engine::Image& image, const Gameplay::PickupItemData& item);

/// One cell of a grid of items. A long press opens the item's details.
class ItemDisplay final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(ItemDisplay, Engine::Component);

    Engine::Ref<Engine::Image> Image;
    std::shared_ptr<Gameplay::PickupItemData> Item;
    Engine::Ref<Engine::Label> AmountLabel;
    int Count = 0;  ///< How many items the cell stands for.
    Engine::Ref<Engine::Image> HoverImage;
    Engine::Ref<Engine::Image> SelectedImage;
    Engine::Color DisabledColor;  ///< Of the picture, while the filter rejects the item.
    Engine::Ref<Gameplay::ToolTip> Tooltip;

    /// The group and the tooltip may be null. A perk's stack holds over `count`.
    void Init(ItemSelectionGroup* selectionHandler, std::shared_ptr<Gameplay::PickupItemData> item,
              Gameplay::ToolTip* tooltip, int count = 1, ItemFilter filter = {}, bool greyOutLockedItems = false);
    void UpdateCount();
    bool IsSelectable() const { return _isSelectable; }

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override { _isPointerDown = false; }
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    void FadeFrames(bool hovered, bool selected, float seconds) const;
    void ApplyFilter();
    void CheckLongPress();

    Engine::Ref<ItemSelectionGroup> _selectionGroup;
    ItemFilter _filter;
    Engine::Color _baseTint;
    int _shownCount = -1;
    double _pressTime = 0.0;
    bool _isHovered = false;
    bool _isSelected = false;
    bool _isSelectable = true;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _isLongPress = false;
};

}  // namespace UI
