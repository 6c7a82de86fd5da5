/*
 * Draws one item with its count and frames, and turns pointer events into hovering, selecting and
 * long presses. With a selection group, the events only report to the group, and `Update` reads
 * hover and selection back from it each frame, so changes made by gamepad show up the same way.
 * Without one, the cell keeps its own hover and cannot be selected. `Init` must supply the item
 * before a filter is applied.
 */
#include "ui/items/item_display.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/abilities/item_effects/update_item_effect_color.h"
#include "gameplay/items/item_look.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/tool_tip.h"
#include "ui/items/item_selection_group.h"
#include "ui/popups/shared_popups.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

constexpr float kFrameFadeTime = 0.05f;
constexpr float kLockedAlpha = 0.3f;
constexpr double kLongPressTime = 0.5;

}  // namespace

void ShowItemPicture(Engine::Image& image, const Gameplay::PickupItemData& item) {
    const Gameplay::ItemLook look = Gameplay::ItemLook::Of(item);
    image.Color = look.Tint;
    image.SetSprite(look.Picture);
}

FIELDS(ItemDisplay) {
    FIELD(Image).Required();
    FIELD(AmountLabel).Required();
    FIELD(HoverImage);
    FIELD(SelectedImage);
    FIELD(DisabledColor);
}

void ItemDisplay::Init(ItemSelectionGroup* selectionHandler, std::shared_ptr<Gameplay::PickupItemData> item,
                       Gameplay::ToolTip* tooltip, int count, ItemFilter filter, bool greyOutLockedItems) {
    Item = std::move(item);
    Tooltip = tooltip;
    _filter = std::move(filter);
    _selectionGroup = selectionHandler;
    ShowItemPicture(*Image, *Item);
    // Read after the picture has set its tint and before the filter can replace it, as this is the
    // color that an accepted item returns to.
    _baseTint = Image->Color;
    FadeFrames(false, false, 0.0f);
    ApplyFilter();
    Owner().GetOrAdd<Gameplay::UpdateItemEffectColor>().Init(Item, Image, false);
    Count = Item->PerkCount > 1 ? Item->PerkCount : count;
    UpdateCount();
    Image->FadeAlpha(greyOutLockedItems && Item->Setting->IsLocked() ? kLockedAlpha : 1.0f, 0.0f);
}

void ItemDisplay::UpdateCount() {
    // Runs every frame but sets the text only when the number differs from the one last shown. The
    // starting value of -1 makes the first call write it. A count of 1 leaves the label blank.
    if (Item && std::exchange(_shownCount, Count) != Count) {
        AmountLabel->SetText(Count > 1 ? Utils::ExtensionMethods::ToCompactNumberString(Count) : "");
    }
}

void ItemDisplay::OnPointerEnter(const Engine::PointerEvent&) {
    if (!Item) {
        return;
    }
    // With a group, `Update` overwrites `_isHovered` with the group's answer, which may name
    // another cell. The second flag still knows that the pointer is here, so that `OnDisable` can
    // hide the tooltip.
    _isHovered = _isPointerInside = true;
    if (Tooltip) {
        Tooltip->Show(*Item, Count);
    }
    if (_selectionGroup && _isSelectable) {
        _selectionGroup->SetHoveredItem(this);
    }
}

void ItemDisplay::OnPointerExit(const Engine::PointerEvent&) {
    _isPointerDown = _isHovered = _isPointerInside = false;
    if (Tooltip) {
        Tooltip->Hide();
    }
    if (_selectionGroup && _isSelectable) {
        _selectionGroup->SetHoveredItem(nullptr);
    }
}

void ItemDisplay::OnPointerDown(const Engine::PointerEvent&) {
    _pressTime = Engine::Time::RealNow();
    _isLongPress = false;
    _isPointerDown = true;
}

void ItemDisplay::OnPointerClick(const Engine::PointerEvent&) {
    // The click that ends a long press is ignored, since the press has already opened the details.
    // Otherwise, clicking a selected cell clears the selection.
    if (!_isLongPress && _selectionGroup && _isSelectable) {
        _selectionGroup->SetSelectedItem(_selectionGroup->IsItemSelected(this) ? nullptr : this);
    }
}

void ItemDisplay::OnDisable() {
    if ((_isHovered || _isPointerInside) && Tooltip) {
        Tooltip->Hide();
    }
    _isPointerDown = _isHovered = _isPointerInside = false;
    FadeFrames(false, false, 0.0f);
}

void ItemDisplay::Update() {
    if (_selectionGroup) {
        _isSelected = _selectionGroup->IsItemSelected(this);
        _isHovered = _selectionGroup->IsItemHovered(this);
    }
    UpdateCount();
    FadeFrames(_isHovered, _isSelected && _isSelectable, kFrameFadeTime);
    ApplyFilter();
    CheckLongPress();
}

void ItemDisplay::FadeFrames(bool hovered, bool selected, float seconds) const {
    if (HoverImage) {
        HoverImage->FadeAlpha(hovered ? 1.0f : 0.0f, seconds);
    }
    if (SelectedImage) {
        SelectedImage->FadeAlpha(selected ? 1.0f : 0.0f, seconds);
    }
}

void ItemDisplay::ApplyFilter() {
    // Asked again every frame, so a filter whose answer depends on changing state takes effect
    // without another `Init`.
    _isSelectable = !_filter || _filter(*Item);
    if (_filter) {
        Image->Color = _isSelectable ? _baseTint : DisabledColor;
    }
}

void ItemDisplay::CheckLongPress() {
    // A press at 10.0 seconds opens the details at 10.5, while the pointer is still down.
    // Releasing or leaving earlier clears `_isPointerDown` and cancels it, and `_isLongPress`
    // keeps one press from opening them again each frame.
    if (_isPointerDown && !_isLongPress && Engine::Time::RealNow() >= _pressTime + kLongPressTime) {
        _isLongPress = true;
        ShowItemDetails(Item, false);
    }
}

}  // namespace UI
