/*
 * Shows a slot with its chosen item and lets the player change, clear or inspect it. A click or
 * the choose action starts WaitForSelection, which opens the popup with the candidates and takes
 * over its answer. Whatever changes _selectedItem calls UpdateItem afterwards to redraw the slot.
 * Init must come before the first Update, which already asks the popup whether it is shown.
 */
#include "ui/menus/paws/item_selection_button.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {

FIELDS(ItemSelectionButton) {
    FIELD(ShowOnHover);
    FIELD(Image).Required();
    FIELD(EmptyImage).Required();
    FIELD(NameLabel).Required();
    FIELD(ShowDetailsButton).Required();
    FIELD(TextHighlightColor);
    FIELD(ChoseItemAction);
    FIELD(ClearAction);
}

void ItemSelectionButton::Init(ItemSelectionPopup* popup, Gameplay::ItemList candidates, Item item) {
    _popup = popup;
    _allItems = std::move(candidates);
    _selectedItem = std::move(item);
    // A slot that is set up again must not keep the hover state and marks of its last use.
    _isHovered = false;
    ShowAll(ShowOnSelect, false);
    ShowAll(ShowOnHover, false);
    ShowDetailsButton->Owner().SetActive(false);
    UpdateItem();
}

void ItemSelectionButton::UpdateItem() const {
    Image->Owner().SetActive(_selectedItem != nullptr);
    EmptyImage->Owner().SetActive(_selectedItem == nullptr);
    if (_selectedItem) {
        // Image and color are drawn from one unseeded generator on each call, so an item with
        // several looks may change its look when redrawn.
        Engine::Random random = Engine::Random::Unseeded();
        Image->SetSprite(_selectedItem->Setting->GetImage(&random));
        Image->Color = _selectedItem->Setting->GetColor(random);
        NameLabel->SetText(_selectedItem->GetName());
        NameLabel->Color = TextHighlightColor;
    } else {
        Image->SetSprite(nullptr);
        NameLabel->SetKey("StartScene/LuckyPawScreen/AssignPaw");
        NameLabel->Color = Engine::kWhite;
    }
}

void ItemSelectionButton::ClearItem() {
    _selectedItem = nullptr;
    UpdateItem();
}

Engine::Task ItemSelectionButton::WaitForSelection() {
    // The popup takes the list by value, so the empty entry that it may add does not pile up in
    // _allItems.
    co_await _popup->Show(_allItems);
    if (NavigationLayer::IsFocusInUse()) {
        Select();
    }
    // Closing the popup keeps the former item. An applied choice is taken as it is, and null
    // empties the slot.
    if (!_popup->HasBeenClosed) {
        _selectedItem = _popup->GetSelectedItem();
        UpdateItem();
    }
}

void ItemSelectionButton::OnPointerEnter(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerEnter(event);
    _isHovered = true;
}

void ItemSelectionButton::OnPointerExit(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerExit(event);
    _isHovered = false;
}

void ItemSelectionButton::OnPointerClick(const Engine::PointerEvent&) {
    // Showing the popup again would reset a choice that is still under way.
    if (!_popup->IsShown()) {
        StartTask(WaitForSelection());
    }
}

void ItemSelectionButton::OnDisable() {
    SelectableUIElement::OnDisable();
    // The pointer's exit may not be reported to a disabled slot, which would come back still
    // hovered.
    _isHovered = false;
}

void ItemSelectionButton::Update() {
    SelectableUIElement::Update();
    ShowAll(ShowOnHover, _isHovered);
    if (Selected && !_popup->IsShown()) {
        if (Engine::Input::ActionUp(ClearAction)) {
            ClearItem();
        }
        if (Engine::Input::ActionUp(ChoseItemAction)) {
            StartTask(WaitForSelection());
        }
    }
    UpdateDetailsButton();
}

void ItemSelectionButton::UpdateDetailsButton() const {
    // With focus navigation only the selected slot offers its details; otherwise each filled slot
    // does.
    ShowDetailsButton->Owner().SetActive(!_popup->IsShown() && _selectedItem &&
                                         (Selected || !NavigationLayer::IsFocusInUse()));
    if (ShowDetailsButton->Clicked() && !AreItemDetailsShown()) {
        ShowItemDetails(_selectedItem, true);
    }
}

}  // namespace UI
