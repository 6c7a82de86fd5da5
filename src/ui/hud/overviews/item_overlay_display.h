#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"

namespace UI {

class BigItemDisplay;
class ItemDeckDisplay;
class ItemSelectionGroup;

/// The overlay that lists what lies in the machine. It takes turns with the combat overview.
class ItemOverlayDisplay final : public Engine::Component {
    REFLECT(ItemOverlayDisplay, Engine::Component);

public:
    /// What the player points at in the list, if anything.
    static inline std::shared_ptr<Gameplay::PickupItemData> HighlightedItem;
    /// The card has changed to another item.
    static inline Engine::Event<> OnItemClicked;

    Engine::Ref<ItemDeckDisplay> Items;
    Engine::Ref<ItemSelectionGroup> Group;
    Engine::Ref<BigItemDisplay> ItemDisplay;
    Engine::Ref<Engine::SceneObject> LoadingScreen;

    void Show(bool show);
    bool IsShown() const { return _isShown; }

protected:
    void OnDestroy() override { HighlightedItem.reset(); }

private:
    void Update() override;
    void Init();
    Engine::Task Fill();
    void ListPrizes(Gameplay::ItemList prizes) const;
    Engine::Task ListPile(Gameplay::ItemList pile) const;
    void ShowCard(std::shared_ptr<Gameplay::PickupItemData> item);

    bool _isShown = false;
    bool _initialized = false;
    std::shared_ptr<Gameplay::PickupItemData> _currentItem;
};

}  // namespace UI
