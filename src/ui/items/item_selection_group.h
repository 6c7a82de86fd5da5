#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Gameplay {
class PickupItemData;
class ToolTip;
}  // namespace Gameplay

namespace UI {

class ItemDisplay;

/// The selection and the hover that a set of item cells share.
class ItemSelectionGroup final : public Engine::Component {
    REFLECT(ItemSelectionGroup, Engine::Component);

    bool NoSelection = false;  ///< Clicks are reported, but select nothing.
    /// Shows the hovered item, or else the selected one; may be absent.
    Engine::Ref<Gameplay::ToolTip> SelectedItemTooltip;
    Engine::Ref<ItemDisplay> SelectedItem;
    Engine::Ref<ItemDisplay> HoveredItem;

    Engine::Event<ItemDisplay*> ItemClicked;
    /// With null when nothing is selected any more.
    Engine::Event<ItemDisplay*> SelectionChanged;

    void SetSelectedItem(ItemDisplay* item);
    void SetHoveredItem(ItemDisplay* item);
    bool IsItemSelected(const ItemDisplay* item) const;
    bool IsItemHovered(const ItemDisplay* item) const;
    /// The item of the hovered cell, or else of the selected one; null without either.
    std::shared_ptr<Gameplay::PickupItemData> PreviewedItem() const;

private:
    void Update() override;
};

}  // namespace UI
