#pragma once

#include <memory>

#include "engine/core/event.h"
#include "ui/items/item_display.h"
#include "ui/services/service_screen.h"

namespace UI {

class BigItemDisplay;
class ExposedButton;
class ItemDeckDisplay;

/// A service that shows an item of the deck beside what it would become, and exchanges the one for the other.
class WorkbenchScreen : public ServiceScreen {
    REFLECT(WorkbenchScreen, ServiceScreen);

public:
    using Item = std::shared_ptr<Gameplay::PickupItemData>;
    /// With the item before and the item after.
    using ExchangeEvent = Engine::Event<const Item&, const Item&>;

    Engine::Ref<ItemDeckDisplay> Inventory;
    Engine::Ref<BigItemDisplay> BeforeItem;
    Engine::Ref<BigItemDisplay> AfterItem;
    Engine::Ref<ExposedButton> FinishButton;

    /// Gives the focus back to the deck once a popup has closed.
    void OnLayerSelected();
    void OnMessage(std::string_view name) override;

protected:
    void OnEnable() override { _justBecameActive = true; }
    void Update() override;

    void Open(ItemFilter filter);
    /// Null while none is chosen.
    Item ChosenItem() const;
    /// Puts the item of the after card into the deck, in place of the one on the before card.
    void Exchange(const ExchangeEvent& announcement);

    /// Holds the cards and the button; shown only while an item is chosen.
    virtual Engine::SceneObject& Preview() const = 0;
    virtual void OnItemChosen() = 0;

private:
    void FollowSelection();

    Engine::Ref<ItemDisplay> _selectedItem;
    bool _justBecameActive = false;
};

}  // namespace UI
