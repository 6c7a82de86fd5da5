/*
 * Remembers the selected and the hovered cell of a group, and drives one optional tooltip from
 * both. A change of hover shows or hides the tooltip at once; Update then brings it back for the
 * selected cell whenever it is hidden.
 */
#include "ui/items/item_selection_group.h"

#include "engine/assets/fields.h"
#include "gameplay/run/tool_tip.h"
#include "ui/items/item_display.h"

namespace UI {

FIELDS(ItemSelectionGroup) {
    FIELD(NoSelection);
    FIELD(SelectedItemTooltip);
}

void ItemSelectionGroup::SetSelectedItem(ItemDisplay* item) {
    // Clicking the selected cell again still raises this event, but not the change event below. A
    // null item clears the selection without counting as a click.
    if (item) {
        ItemClicked.Raise(item);
    }
    if (!NoSelection && item != SelectedItem.Get()) {
        SelectedItem = item;
        SelectionChanged.Raise(item);
    }
}

void ItemSelectionGroup::SetHoveredItem(ItemDisplay* item) {
    HoveredItem = item;
    if (SelectedItemTooltip && item) {
        SelectedItemTooltip->Show(*item->Item, item->Count);
    } else if (SelectedItemTooltip) {
        SelectedItemTooltip->Hide();
    }
}

bool ItemSelectionGroup::IsItemSelected(const ItemDisplay* item) const {
    return !NoSelection && item == SelectedItem.Get();
}

bool ItemSelectionGroup::IsItemHovered(const ItemDisplay* item) const {
    return item == HoveredItem.Get();
}

std::shared_ptr<Gameplay::PickupItemData> ItemSelectionGroup::PreviewedItem() const {
    const ItemDisplay* cell = HoveredItem ? HoveredItem : SelectedItem;
    return cell ? cell->Item : nullptr;
}

void ItemSelectionGroup::Update() {
    if (SelectedItem && SelectedItemTooltip && !SelectedItemTooltip->IsShown()) {
        SelectedItemTooltip->Show(*SelectedItem->Item, 1);
    }
}

}  // namespace UI
