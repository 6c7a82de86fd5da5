#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"
#include "platforms/input/input_action_ids.h"

namespace Gameplay {
class PickupItemSetting;
}  // namespace Gameplay

namespace UI {

class BigItemDisplay;
class ExposedButton;
class ItemDeckDisplay;
class ItemSelectionGroup;

/// Asks for one item out of a grid.
class ItemSelectionPopup final : public Engine::Component {
    REFLECT(ItemSelectionPopup, Engine::Component);

public:
    using Item = std::shared_ptr<Gameplay::PickupItemData>;

    Engine::Ref<ItemSelectionGroup> SelectionGroup;
    Engine::Ref<ItemDeckDisplay> ItemList;
    Engine::Ref<BigItemDisplay> ItemDisplay;
    Engine::Ref<ExposedButton> CloseButton;
    Engine::Ref<ExposedButton> ApplyButton;
    bool HasEmptyItem = false;
    const Gameplay::PickupItemSetting* EmptyItem = nullptr;  ///< The first cell, which stands for no item.
    Platforms::InputActionIds MobileInputAction = Platforms::InputActionIds::UISecondarySubmit;
    bool HasBeenClosed = false;  ///< The player left without choosing.

    /// Ends once the player has chosen or left.
    Engine::Task Show(Gameplay::ItemList items);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    /// Null for none.
    const Item& GetSelectedItem() const { return _currentItem; }

private:
    void Update() override;
    void FollowMarkedCell();

    Item _currentItem;
    bool _selectionDone = false;
};

}  // namespace UI
