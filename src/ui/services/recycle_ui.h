/*
 * Declares a screen with two item lists, a button whose price follows the second list, and the
 * events that tell of moved and shredded items. The events are static and so shared by all
 * instances: a listener needs no pointer to the screen.
 */
#pragma once

#include "engine/core/event.h"
#include "gameplay/items/item_types.h"
#include "platforms/input/input_action_ids.h"
#include "ui/services/service_screen.h"

namespace Engine {
class Image;
}

namespace UI {

class BigItemDisplay;
class BuyButton;
class ExposedButton;
class ItemDeckDisplay;
class ItemDisplay;

/// The recycler, who shreds items of the deck for a fee. What is set aside but not shredded stays in the deck.
class RecycleUI final : public ServiceScreen {
    REFLECT(RecycleUI, ServiceScreen);

public:
    // Raised once for each purchase, before the pile is emptied and before the run's deck is
    // replaced.
    static inline Engine::Event<const Gameplay::ItemList&> OnItemsRemoved;
    static inline Engine::Event<> OnItemMovedToRecycler;
    static inline Engine::Event<> OnItemMovedToInventory;

    Engine::Ref<ItemDeckDisplay> Inventory;
    Engine::Ref<ItemDeckDisplay> Recycler;
    Engine::Ref<BuyButton> RecycleButton;
    Engine::Ref<BigItemDisplay> ItemDisplay;  ///< Shows the item that was moved last.
    Platforms::InputActionIds SelectInventoryAction = Platforms::InputActionIds::None;
    Engine::Ref<Engine::Image> SelectInventoryImage;
    Platforms::InputActionIds SelectRecyclerAction = Platforms::InputActionIds::None;
    Engine::Ref<Engine::Image> SelectRecyclerImage;
    Engine::Ref<ExposedButton> FinishButton;

    void Init();
    // The size of the pile, which sets the price and also how many coupons a purchase uses up.
    int GetRecycleItemCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void UpdatePrice() const;
    void UpdateFocus();
    void DeckItemClicked(const UI::ItemDisplay* display);
    void RecyclerItemClicked(const UI::ItemDisplay* display);
    // Serves both click handlers, which differ only in the order of the two lists.
    void MoveItem(const UI::ItemDisplay* display, ItemDeckDisplay& from, ItemDeckDisplay& to) const;
    void RecycleButtonClicked();

    // Coupons left on this visit. Set in Init, lowered by purchases, and never below 0.
    int _shredderCoupons = 0;
};

}  // namespace UI
