/*
 * Runs a grid of tiles in which pointer and direction keys share one selection. Tiles report
 * enter, exit and click to their list, which holds the hovered and the selected tile; each tile
 * reads these back in its own Update to show its state. The list's Update shrinks the cells while
 * there are too many rows and, while focus navigation is in use, moves the selection.
 */
#include "ui/widgets/dynamic_item_list.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/widgets/input_prompts.h"
#include "ui/widgets/navigation_layer.h"
#include "utils/extension_methods.h"
#include "utils/wrap_index.h"

namespace UI {
namespace {

constexpr int kMostRows = 2;

}  // namespace

FIELDS(DynamicItemListElement) {
    FIELD(Image).Required();
    FIELD(Background).Required();
    FIELD(SelectionBorder);
    FIELD(ScaleOnHover);
    FIELD(ScaleAmount);
    FIELD(ScaleTime);
    FIELD(DescaleTime);
}

// Must run before the tile gets pointer events, because their handlers use `ParentList` without a
// check.
void DynamicItemListElement::Init(std::any element, const TileVisuals& visuals, DynamicItemList& parentList) {
    Element = std::move(element);
    ParentList = &parentList;
    ShowState(false, false);
    UpdateVisuals(visuals);
}

void DynamicItemListElement::UpdateVisuals(const TileVisuals& visuals) const {
    Image->SetSprite(visuals.Sprite);
    Image->Material = visuals.SpriteMaterial;
    Background->SetSprite(visuals.BackgroundSprite);
    Background->Color = visuals.BackgroundColor;
}

void DynamicItemListElement::OnPointerEnter(const Engine::PointerEvent&) {
    ParentList->SetHoveredItem(this);
    if (ScaleOnHover) {
        _scaler.ScaleTo(Owner(), ScaleAmount, ScaleTime);
    }
}

void DynamicItemListElement::OnPointerExit(const Engine::PointerEvent&) {
    ParentList->SetHoveredItem(nullptr);
    if (ScaleOnHover) {
        _scaler.ScaleTo(Owner(), 1.0f, DescaleTime);
    }
}

void DynamicItemListElement::OnPointerClick(const Engine::PointerEvent&) {
    ParentList->SetSelectedItem(this);
}

void DynamicItemListElement::Update() {
    if (ParentList) {
        ShowState(ParentList->HoveredItem.Get() == this, ParentList->SelectedItem.Get() == this);
    }
}

void DynamicItemListElement::ShowState(bool hovered, bool selected) {
    IsHovered = hovered;
    IsSelected = selected;
    if (SelectionBorder) {
        // A fade of zero seconds switches the border at once.
        SelectionBorder->FadeAlpha(selected ? 1.0f : 0.0f, 0.0f);
    }
}

FIELDS(DynamicItemList) {
    FIELD(LoopWithLeftRight);
    FIELD(ItemListParent).Required();
    FIELD(GridLayout).Required();
    FIELD(ItemTemplate).Required();
    FIELD(UsePrimaryNavigationInputOnly);
}

Engine::Ref<DynamicItemListElement> DynamicItemList::AddItem(std::any element, const TileVisuals& visuals) {
    const Engine::Ref<DynamicItemListElement> tile = Engine::Instantiate(ItemTemplate, ItemListParent);
    tile->Init(std::move(element), visuals, *this);
    return Items.emplace_back(tile);
}

void DynamicItemList::Update() {
    SelectableUIElement::Update();
    // Tiles that were just added have no place yet, and would count as one long column.
    Engine::Layout::Settle();
    const Engine::Vec2Int counts = Utils::ExtensionMethods::GetColumnAndRowCount(*GridLayout);
    // Takes one unit off each side per frame and settles over several: cells of 100 that fit at 90
    // need ten frames. They stop at 1, and nothing here enlarges them again when fewer tiles
    // follow.
    if (counts.y > kMostRows) {
        GridLayout->SetCellSize(glm::max(GridLayout->CellSize() - 1.0f, 1.0f));
    }
    if (NavigationLayer::IsFocusInUse() && _isInitialized && !Items.empty() && Selected) {
        // Step divides by the number of columns, so it must be at least 1.
        Navigate(std::max(counts.x, 1));
    }
}

void DynamicItemList::Clear() {
    Utils::ExtensionMethods::DestroyAllChildren(*ItemListParent);
    Items.clear();
}

void DynamicItemList::Navigate(int columns) {
    // Once directions steer the list, the tile under a resting pointer no longer counts as
    // hovered.
    HoveredItem = nullptr;
    auto selected = std::ranges::find(Items, SelectedItem);
    // If the selected tile is not in the list, the first active one takes its place. If none is
    // active, the selection stays as it is.
    if (selected == Items.end()) {
        selected = std::ranges::find_if(Items, [](const auto& tile) { return tile->Owner().IsActiveSelf(); });
    }
    if (selected != Items.end()) {
        const int position = static_cast<int>(selected - Items.begin());
        const std::optional<Engine::EDirection> direction = PressedDirection(UsePrimaryNavigationInputOnly);
        // Without a press the position is written back unchanged, which is what makes a fallback
        // tile the selected one.
        SelectedItem = Items[direction ? Step(position, *direction, columns) : position];
    }
}

int DynamicItemList::Step(int position, Engine::EDirection direction, int columns) const {
    using enum Engine::EDirection;
    const int count = static_cast<int>(Items.size());
    const bool isSideways = direction == Left || direction == Right;
    // With 5 columns, position 7 leads to 8 for right, 6 for left, 12 for down and 2 for up.
    const int target = position + (direction == Right || direction == Down ? 1 : -1) * (isSideways ? 1 : columns);
    // When looping, sideways steps ignore the ends of rows and treat the list as one ring: of 10
    // tiles, right from 9 leads to 0.
    if (isSideways && LoopWithLeftRight) {
        return Utils::WrapIndex(target, Items.size());
    }
    // The lower bound also guards the row test below, as integer division rounds towards zero:
    // left from 0 gives -1, and -1 / 5 is 0, the same row.
    const bool exists = target >= 0 && target < count;
    // A sideways step must stay in its row: with 5 columns, right from 4 would reach 5 in the next
    // row, so the position stays 4. Up and down only need a tile at the target; otherwise the
    // selection does not move.
    return exists && (!isSideways || target / columns == position / columns) ? target : position;
}

}  // namespace UI
