#pragma once

#include <map>
#include <memory>
#include <vector>

#include "gameplay/items/item_types.h"
#include "ui/items/item_display.h"

namespace Engine {
enum class EDirection;
}

namespace UI {

class ExposedButton;

/// A paged grid of items, in which similar ones share a cell.
class ItemDeckDisplay final : public Engine::Component {
    REFLECT(ItemDeckDisplay, Engine::Component);

    using Item = std::shared_ptr<Gameplay::PickupItemData>;

    Engine::Ref<Engine::SceneObject> ItemListParent;
    Engine::Ref<ItemDisplay> ItemTemplate;
    Engine::Ref<Engine::SceneObject> SelectionBorder;
    Engine::Ref<ExposedButton> NextPageButton;
    Engine::Ref<ExposedButton> PreviousPageButton;
    int ItemsPerPage = 12;
    int ItemsPerRow = 3;
    bool GreyOutLockedItems = false;
    bool AllowSelectionWithController = false;
    bool DisableGrouping = false;
    bool ShowMouseTooltip = false;  ///< In place of `ToolTip`.
    Engine::Ref<Gameplay::ToolTip> ToolTip;
    Engine::Ref<ItemSelectionGroup> SelectionGroup;

    bool IsSelected = false;  ///< Its screen sets this to give it the gamepad focus; the mouse clears it.
    ItemFilter Filter;
    std::vector<Engine::Ref<ItemDisplay>> Items;
    std::map<const ItemDisplay*, Gameplay::ItemList> ItemDetails;

    void Init(const Gameplay::ItemList& items, ItemFilter filter = {}, const Item& selectedItem = {},
              const Item& hoveredItem = {});
    /// The same, spread over frames.
    Engine::Task InitFrameTask(Gameplay::ItemList items, ItemFilter filter = {});
    /// Refills it on the same page. Does nothing before the first `Init`.
    void RefreshItems(const Gameplay::ItemList& items);

    Engine::Ref<ItemDisplay> AddItem(const Item& item);
    void RemoveItem(Item item);
    void RemoveAllItems();
    /// Cell by cell, each in the order of adding.
    Gameplay::ItemList GetAllItems() const;
    /// Null for a cell of another grid.
    Item GetFirstItem(const ItemDisplay* cell) const;

    void Validate(Engine::Validation& check) const;

private:
    void Update() override;
    void BeginFill(ItemFilter filter);
    ItemDisplay* FindCell(const Gameplay::PickupItemData& item) const;
    int PageCount() const;
    void ShowPage(int page);
    void Navigate();
    int RepairHover();
    int Step(int position, Engine::EDirection direction);

    int _currentPage = 0;
    bool _isInitialized = false;
    Engine::Ref<ItemDisplay> _lastHoveredItem;
};

}  // namespace UI
