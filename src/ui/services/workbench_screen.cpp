/*
 * Turns the selection in the deck list into a chosen item and carries out its exchange. Update
 * polls the list every frame, and FollowSelection shows the preview and calls OnItemChosen once
 * for each new choice. The derived screen fills both cards there and, once paid, calls Exchange,
 * which takes the items from the cards.
 */
#include "ui/services/workbench_screen.h"

#include <utility>

#include "engine/assets/fields.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/run/game.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {

FIELDS(WorkbenchScreen) {
    FIELD(Inventory).Required();
    FIELD(BeforeItem).Required();
    FIELD(AfterItem).Required();
    FIELD(FinishButton).Required();
}

void WorkbenchScreen::OnLayerSelected() {
    // Reads the flag and clears it in one go. The first call after opening therefore leaves the
    // deck's selection alone, and later ones switch it on.
    Inventory->IsSelected |= !std::exchange(_justBecameActive, false);
}

void WorkbenchScreen::OnMessage(std::string_view name) {
    if (name == NavigationLayer::kSelectedMessage) {
        OnLayerSelected();
    }
}

void WorkbenchScreen::Open(ItemFilter filter) {
    _justBecameActive = true;
    _selectedItem = nullptr;
    Preview().SetActive(false);
    ServiceScreen::Open();
    Inventory->Init(Gameplay::Game::Instance->Data->Items, std::move(filter));
}

void WorkbenchScreen::Update() {
    Inventory->IsSelected |= Platforms::Runtime::CurrentControlScheme == Platforms::EControlScheme::Gamepad;
    // Comes after the gamepad line so that a popup deselects the deck even with a gamepad. Under
    // other control schemes the deck then stays deselected until something selects it again, such
    // as OnLayerSelected.
    Inventory->IsSelected &= TrackFocus();
    FollowSelection();
    if (FinishButton->Clicked()) {
        FinishButtonClicked();
    }
}

void WorkbenchScreen::FollowSelection() {
    ItemDisplay* cell = Inventory->SelectionGroup->SelectedItem;
    const Item item = cell ? Inventory->GetFirstItem(cell) : nullptr;
    // Without a filter every item may be chosen. One that fails the filter is treated like no
    // selection at all.
    const bool isChosen = item && (!Inventory->Filter || Inventory->Filter(*item));
    // Must be compared before the next line overwrites the old cell; otherwise OnItemChosen would
    // never be called.
    const bool isNew = cell != _selectedItem.Get();
    _selectedItem = isChosen ? cell : nullptr;
    Preview().SetActive(isChosen);
    if (isChosen && isNew) {
        OnItemChosen();
    }
}

WorkbenchScreen::Item WorkbenchScreen::ChosenItem() const {
    return _selectedItem ? Inventory->GetFirstItem(_selectedItem) : nullptr;
}

void WorkbenchScreen::Exchange(const ExchangeEvent& announcement) {
    Gameplay::Game& game = *Gameplay::Game::Instance;
    // These copies keep both items alive while the deck changes and the listeners run.
    const Item before = BeforeItem->Item;
    const Item after = AfterItem->Item;
    Inventory->RemoveItem(before);
    Inventory->AddItem(after);
    announcement.Raise(before, after);
    // Paying for an item shows twice the taste for it that picking it does.
    game.RegisterChosenItem(after->Setting);
    game.RegisterChosenItem(after->Setting);
    game.Data->Items = Inventory->GetAllItems();
    // Makes the next selected cell count as new, even if it is the same one, so that the cards are
    // filled afresh.
    _selectedItem = nullptr;
}

}  // namespace UI
