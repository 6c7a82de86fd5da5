/*
 * Lets the player mark an item in a list and gives the answer through a task. Show fills the list
 * and waits, while Update follows the marked cell and sets _selectionDone once the choice is
 * applied or the popup closed; Show then hides the popup and ends. HasBeenClosed tells the caller
 * which of the two it was, until the next Show resets it.
 */
#include "ui/menus/paws/item_selection_popup.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {

FIELDS(ItemSelectionPopup) {
    FIELD(SelectionGroup).Required();
    FIELD(ItemList).Required();
    FIELD(ItemDisplay).Required();
    FIELD(CloseButton).Required();
    FIELD(ApplyButton).Required();
    FIELD(HasEmptyItem);
    FIELD(EmptyItem);
    FIELD(MobileInputAction);
}

Engine::Task ItemSelectionPopup::Show(Gameplay::ItemList items) {
    if (HasEmptyItem) {
        // Generated anew for each Show, which is why FollowMarkedCell knows this entry by its
        // Setting and not by its data.
        items.insert(items.begin(), EmptyItem->GenerateData());
    }
    ApplyButton->Owner().SetActive(true);
    CloseButton->Owner().SetActive(false);
    Owner().SetActive(true);
    ItemList->Init(items);
    ItemList->IsSelected = true;
    ItemDisplay->Show(false);
    _currentItem = nullptr;
    // Without this reset, the previous answer would end the new wait at once.
    _selectionDone = HasBeenClosed = false;

    co_await Engine::Until([this] { return _selectionDone; });
    ItemDisplay->Show(false);
    // So that the screen below does not take the press that ended the choice for its own.
    co_await Engine::NextFrame();
    Owner().SetActive(false);
}

void ItemSelectionPopup::Update() {
    // Show stays active for one more frame after the choice, and the answer must not change in it.
    if (_selectionDone) {
        return;
    }
    CloseButton->Owner().SetActive(true);
    if (NavigationLayer::IsFocusInUse()) {
        ItemList->IsSelected = true;
    }
    FollowMarkedCell();
    ItemDisplay->ShowDetailsButtonActive = _currentItem && !AreItemDetailsShown() && NavigationLayer::IsFocusInUse() &&
                                           _currentItem->Setting->Type != Gameplay::EPickupItemType::Skin;
    if (!AreItemDetailsShown()) {
        HasBeenClosed = CloseButton->Clicked();
        _selectionDone = HasBeenClosed || ApplyButton->Clicked() ||
                         (ItemList->IsSelected && Engine::Input::ActionUp(MobileInputAction));
    }
}

void ItemSelectionPopup::FollowMarkedCell() {
    const Item marked = SelectionGroup->SelectedItem ? SelectionGroup->SelectedItem->Item : nullptr;
    // The empty entry is displayed like the others but counts as no item.
    _currentItem = marked && !(HasEmptyItem && marked->Setting == EmptyItem) ? marked : nullptr;
    ItemDisplay->Show(marked != nullptr);
    if (marked && marked != ItemDisplay->Item) {
        ItemDisplay->Init(marked, false, true);
    }
}

}  // namespace UI
