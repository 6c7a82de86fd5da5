/*
 * Declares a slot button that holds the chosen item itself and leaves the choosing to a popup,
 * which Init hands over together with the candidates.
 */
#pragma once

#include <memory>
#include <vector>

#include "gameplay/items/item_types.h"
#include "platforms/input/input_action_ids.h"
#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace UI {

class ExposedButton;
class ItemSelectionPopup;

/// A slot that holds one item or none, chosen in a popup.
class ItemSelectionButton final : public SelectableUIElement {
    REFLECT(ItemSelectionButton, SelectableUIElement);

public:
    using Item = std::shared_ptr<Gameplay::PickupItemData>;

    std::vector<Engine::Ref<Engine::SceneObject>> ShowOnHover;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Image> EmptyImage;
    Engine::Ref<Engine::Label> NameLabel;
    Engine::Ref<ExposedButton> ShowDetailsButton;
    Engine::Color TextHighlightColor;
    Platforms::InputActionIds ChoseItemAction = Platforms::InputActionIds::None;
    Platforms::InputActionIds ClearAction = Platforms::InputActionIds::None;

    // A null `item` starts the slot empty.
    void Init(ItemSelectionPopup* popup, Gameplay::ItemList candidates, Item item);
    // Null for an empty slot. The reference follows later choices, so copy the pointer to keep
    // hold of an item.
    const Item& SelectedItem() const { return _selectedItem; }
    // Const because it changes the widgets and not the slot's own state.
    void UpdateItem() const;
    void ClearItem();
    // Ends once the popup has finished, whether or not an item was chosen.
    Engine::Task WaitForSelection();

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    void UpdateDetailsButton() const;

    Item _selectedItem;
    Engine::Ref<ItemSelectionPopup> _popup;
    // Kept for the slot's lifetime, so that each opening offers the same candidates until the next
    // Init.
    Gameplay::ItemList _allItems;
    bool _isHovered = false;
};

}  // namespace UI
