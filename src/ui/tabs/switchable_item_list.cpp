/*
 * Shows one group of items at a time and a preview card for the item in focus. Init takes the
 * groups and fills the grid with the first; the arrow buttons go through Switch, which fills it
 * again. Update does nothing until a group has been filled in, and polls the selection group for
 * the item to preview.
 */
#include "ui/tabs/switchable_item_list.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"
#include "utils/wrap_index.h"

namespace UI {

FIELDS(SwitchableItemList) {
    FIELD(Items).Required();
    FIELD(ListTitle).Required();
    FIELD(LeftButton).Required();
    FIELD(RightButton).Required();
    FIELD(Group).Required();
    FIELD(ItemDisplay).Required();
    FIELD(LoadingScreen);
}

void SwitchableItemList::Init(std::vector<ItemGroup> itemGroups) {
    // An empty list leaves the component uninitialized, so a later call with groups still works.
    if (_hasInitialized || itemGroups.empty()) {
        return;
    }
    _groups = std::move(itemGroups);
    _selectedIndex = 0;
    LeftButton->Owner().SetActive(_groups.size() > 1);
    RightButton->Owner().SetActive(_groups.size() > 1);
    ItemDisplay->Show(false);
    FillItems();
}

void SwitchableItemList::FillItems() {
    // Throws on an index out of range, which includes any call after Reset, when there are no
    // groups.
    const ItemGroup& group = _groups.at(_selectedIndex);
    ListTitle->SetKey(group.Title);
    Items->Init(group.Items);
    _hasInitialized = true;
    // Also raised for the first group during Init, not only when the player switches.
    OnListSwapped.Raise(_selectedIndex);
}

void SwitchableItemList::Reset() {
    _groups.clear();
    // Forgetting the item makes the next preview count as new, even if it is the same item.
    _currentItem = nullptr;
    _selectedIndex = 0;
    _hasInitialized = false;
}

void SwitchableItemList::Update() {
    if (!_hasInitialized) {
        return;
    }
    const bool usesMouse = Platforms::Runtime::CurrentControlScheme == Platforms::EControlScheme::Mouse;
    if (!usesMouse) {
        Items->IsSelected = true;
    }
    UpdatePreview();
    if (LeftButton->Clicked()) {
        Switch(-1);
    }
    if (RightButton->Clicked()) {
        Switch(1);
    }
    ItemDisplay->ShowDetailsButtonActive =
        !AreItemDetailsShown() && _currentItem && (Items->IsSelected || (usesMouse && Group->SelectedItem));
}

void SwitchableItemList::UpdatePreview() {
    const std::shared_ptr<Gameplay::PickupItemData> item = Group->PreviewedItem();
    ItemDisplay->Show(item != nullptr);
    // The new item is stored even when it is null. Losing the preview therefore raises nothing,
    // but coming back to the same item sets up the card and raises the event again.
    if (std::exchange(_currentItem, item) != item && item) {
        ItemDisplay->Init(item);
        OnItemClicked.Raise(_selectedIndex);
    }
}

void SwitchableItemList::Switch(int step) {
    // Stepping back from group 0 gives -1, so the index has to be wrapped before FillItems uses
    // it.
    _selectedIndex = Utils::WrapIndex(_selectedIndex + step, _groups.size());
    FillItems();
}

}  // namespace UI
