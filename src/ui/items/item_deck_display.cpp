/*
 * Lays items out in cells, groups similar ones, and shows one page of cells at a time. `Items`
 * fixes the order and thereby the page of each cell, while `ItemDetails` holds the items behind
 * it; adding and removing must keep the two in step. Each frame `Update` first handles gamepad
 * navigation, which may change the page, and then applies the page to the cells and buttons.
 * Selection and hover live in the optional group, and the grid only keeps the last hovered cell to
 * return to.
 */
#include "ui/items/item_deck_display.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/run/tool_tip.h"
#include "ui/items/item_selection_group.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/input_prompts.h"
#include "ui/widgets/navigation_layer.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

constexpr int kItemsPerFrame = 10;

}  // namespace

FIELDS(ItemDeckDisplay) {
    FIELD(ItemListParent).Required();
    FIELD(ItemTemplate).Required();
    FIELD(SelectionBorder);
    FIELD(NextPageButton).Required();
    FIELD(PreviousPageButton).Required();
    FIELD(ItemsPerPage);
    FIELD(ItemsPerRow);
    FIELD(GreyOutLockedItems);
    FIELD(AllowSelectionWithController);
    FIELD(DisableGrouping);
    FIELD(ShowMouseTooltip);
    FIELD(ToolTip);
    FIELD(SelectionGroup);
}

void ItemDeckDisplay::Validate(Engine::Validation& check) const {
    // Paging and rows are both worked out by dividing a cell's position. With 10 cells a page and
    // 3 a row, positions 9 to 11 would form one row across two pages, and `Step` would go astray.
    check.Require(ItemsPerRow > 0 && ItemsPerPage > 0 && ItemsPerPage % ItemsPerRow == 0, "ItemsPerPage",
                  "must be one or more whole rows");
}

void ItemDeckDisplay::Init(const Gameplay::ItemList& items, ItemFilter filter, const Item& selectedItem,
                           const Item& hoveredItem) {
    BeginFill(std::move(filter));
    _lastHoveredItem = nullptr;
    for (const Item& item : items) {
        ItemDisplay* cell = AddItem(item);
        // Matched by pointer, not by likeness, though the chosen cell may stand for other items
        // too.
        if (SelectionGroup && item == selectedItem) {
            SelectionGroup->SetSelectedItem(cell);
        }
        if (SelectionGroup && item == hoveredItem) {
            SelectionGroup->SetHoveredItem(cell);
        }
    }
    ShowPage(0);
    _isInitialized = true;
}

Engine::Task ItemDeckDisplay::InitFrameTask(Gameplay::ItemList items, ItemFilter filter) {
    BeginFill(std::move(filter));
    int count = 0;
    // The list is a parameter by value, so it stays alive while the task waits between frames.
    for (const Item& item : items) {
        AddItem(item);
        // With 25 items the task waits after the 10th and the 20th.
        if (++count % kItemsPerFrame == 0) {
            co_await Engine::NextFrame();
        }
    }
    ShowPage(0);
    // Set last, so that during a first fill navigation stays off and `RefreshItems` does nothing.
    _isInitialized = true;
}

void ItemDeckDisplay::RefreshItems(const Gameplay::ItemList& items) {
    if (_isInitialized) {
        // The current page is left alone, and `AddItem` shows the cells that belong to it. If
        // there are now fewer pages, the next `Update` brings the page back into range.
        RemoveAllItems();
        for (const Item& item : items) {
            AddItem(item);
        }
    }
}

Engine::Ref<ItemDisplay> ItemDeckDisplay::AddItem(const Item& item) {
    ItemDisplay* cell = FindCell(*item);
    if (cell) {
        ++cell->Count;
        cell->UpdateCount();
    } else {
        cell = Engine::Instantiate(ItemTemplate, ItemListParent);
        cell->Init(SelectionGroup, item, ShowMouseTooltip ? MouseToolTip() : ToolTip.Get(), 1, Filter,
                   GreyOutLockedItems);
        // The size before the cell is added is its position, so this must precede the next line.
        // With 12 cells a page, the 13th sees a size of 12 and belongs to page 1, counted from 0.
        cell->Owner().SetActive(static_cast<int>(Items.size()) / ItemsPerPage == _currentPage);
        Items.emplace_back(cell);
    }
    ItemDetails[cell].push_back(item);
    return cell;
}

// Taken by value, so that the item outlives the erased list even if the caller passed an element
// of it.
void ItemDeckDisplay::RemoveItem(Item item) {
    ItemDisplay* cell = item ? FindCell(*item) : nullptr;
    if (!cell) {
        return;
    }
    if (cell->Count <= 1) {
        std::erase(Items, Engine::Ref(cell));
        ItemDetails.erase(cell);
        Engine::Destroy(cell->Owner());
        return;
    }
    // The label follows when the cell next updates itself.
    --cell->Count;
    Gameplay::ItemList& items = ItemDetails[cell];
    if (const auto found = std::ranges::find(items, item); found != items.end()) {
        items.erase(found);
    }
}

void ItemDeckDisplay::RemoveAllItems() {
    // Destroys whatever is under the parent, so nothing that must survive a refill can be kept
    // there.
    Utils::ExtensionMethods::DestroyAllChildren(*ItemListParent);
    Items.clear();
    ItemDetails.clear();
}

Gameplay::ItemList ItemDeckDisplay::GetAllItems() const {
    Gameplay::ItemList all;
    for (const ItemDisplay* cell : Items) {
        const Gameplay::ItemList& items = ItemDetails.at(cell);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

ItemDeckDisplay::Item ItemDeckDisplay::GetFirstItem(const ItemDisplay* cell) const {
    const auto found = ItemDetails.find(cell);
    return found == ItemDetails.end() || found->second.empty() ? nullptr : found->second.front();
}

void ItemDeckDisplay::Update() {
    if (!NavigationLayer::IsFocusInUse()) {
        IsSelected = false;
    } else if (IsSelected && _isInitialized && !Items.empty() && SelectionGroup && !AreItemDetailsShown()) {
        Navigate();
    }
    // Clicks on both buttons in one frame cancel out.
    const int flip = static_cast<int>(NextPageButton->Clicked()) - static_cast<int>(PreviousPageButton->Clicked());
    // Runs even without a flip, which corrects the page and the buttons after cells were added or
    // removed.
    ShowPage(_currentPage + flip);
    if (SelectionBorder) {
        SelectionBorder->SetActive(IsSelected);
    }
    // The group's hover becomes null when the pointer leaves a cell, so the last real one is kept
    // for `RepairHover`.
    if (SelectionGroup && SelectionGroup->HoveredItem) {
        _lastHoveredItem = SelectionGroup->HoveredItem;
    }
}

void ItemDeckDisplay::BeginFill(ItemFilter filter) {
    Filter = std::move(filter);
    if (SelectionGroup) {
        SelectionGroup->SetSelectedItem(nullptr);
    }
    RemoveAllItems();
}

ItemDisplay* ItemDeckDisplay::FindCell(const Gameplay::PickupItemData& item) const {
    const auto found = std::ranges::find_if(Items, [&](const ItemDisplay* cell) {
        // Without grouping only the very same object matches, so adding it twice still raises one
        // cell's count.
        return DisableGrouping ? cell->Item.get() == &item : cell->Item->IsSimilarTo(item);
    });
    return found == Items.end() ? nullptr : found->Get();
}

int ItemDeckDisplay::PageCount() const {
    // Rounds up: 25 cells at 12 a page make 36 / 12 = 3 pages. An empty grid still has one page,
    // which keeps the clamp in `ShowPage` valid.
    return std::max((static_cast<int>(Items.size()) + ItemsPerPage - 1) / ItemsPerPage, 1);
}

void ItemDeckDisplay::ShowPage(int page) {
    _currentPage = Engine::Clamp(page, 0, PageCount() - 1);
    for (int i = 0; i < std::ssize(Items); ++i) {
        Items[i]->Owner().SetActive(i / ItemsPerPage == _currentPage);
    }
    PreviousPageButton->Owner().SetActive(_currentPage > 0);
    NextPageButton->Owner().SetActive(_currentPage < PageCount() - 1);
}

void ItemDeckDisplay::Navigate() {
    const int position = RepairHover();
    if (AllowSelectionWithController && Engine::Input::ActionUp(Platforms::InputActionIds::UISubmit)) {
        // Listeners may take the cell away, and the position with it.
        SelectionGroup->SetSelectedItem(Items[position]);
    } else if (const std::optional<Engine::EDirection> direction = PressedDirection()) {
        SelectionGroup->SetHoveredItem(Items[Step(position, *direction)]);
    }
}

int ItemDeckDisplay::RepairHover() {
    // A null hover, a cell that is gone and a cell on another page all give no position.
    const auto positionOnPage = [this](const Engine::Ref<ItemDisplay>& cell) -> std::optional<int> {
        const int position = static_cast<int>(std::ranges::find(Items, cell) - Items.begin());
        const bool isShown = position < std::ssize(Items) && position / ItemsPerPage == _currentPage;
        return isShown ? std::optional(position) : std::nullopt;
    };
    if (const std::optional<int> position = positionOnPage(SelectionGroup->HoveredItem)) {
        return *position;
    }
    // Navigation runs before `ShowPage`, so cells may have been removed since the page was last
    // clamped. On page 2 with only 12 cells left, the fallback position below would be 24, past
    // the end.
    _currentPage = std::min(_currentPage, PageCount() - 1);
    const int position = positionOnPage(_lastHoveredItem).value_or(_currentPage * ItemsPerPage);
    SelectionGroup->SetHoveredItem(Items[position]);
    return position;
}

int ItemDeckDisplay::Step(int position, Engine::EDirection direction) {
    using enum Engine::EDirection;
    const int last = static_cast<int>(Items.size()) - 1;
    if (direction == Up || direction == Down) {
        const int target = position + (direction == Down ? ItemsPerRow : -ItemsPerRow);
        // Up and down stay on the page: with 12 cells a page and 3 a row, down from 10 aims at 13
        // on the next page, so the hover stays at 10.
        return target >= 0 && target <= last && target / ItemsPerPage == _currentPage ? target : position;
    }
    const int step = direction == Right ? 1 : -1;
    const int target = Engine::Clamp(position + step, 0, last);
    if (target / ItemsPerRow == position / ItemsPerRow) {
        return target;
    }
    if (_currentPage + step < 0 || _currentPage + step >= PageCount()) {
        return position;
    }
    // Over the edge of the page, onto the same row of the neighbouring one.
    _currentPage += step;
    // With 12 a page and 3 a row, right from 2 gives 3 + 9 = 12, the first cell of the next page,
    // and left from 12 gives 11 - 9 = 2. The clamp picks the last cell when that row is missing.
    // `Update` then shows the new page.
    return Engine::Clamp(target + step * (ItemsPerPage - ItemsPerRow), 0, last);
}

}  // namespace UI
