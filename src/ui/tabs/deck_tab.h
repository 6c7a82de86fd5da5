#pragma once

#include "engine/core/event.h"
#include "gameplay/items/item_types.h"
#include "ui/tabs/tabbed_popup_window.h"

namespace Engine {
class Label;
}

namespace Gameplay {
class FighterSetting;
}

namespace UI {

class SwitchableItemList;

/// Lets the player browse items and perks.
class DeckTab final : public TabbedPopupWindowContent {
    REFLECT(DeckTab, TabbedPopupWindowContent);

    /// Those of the list, for a tab that shows both items and perks.
    static inline Engine::Event<int> OnItemClicked;
    static inline Engine::Event<int> OnListSwapped;

    Engine::Ref<Engine::Label> TitleLabel;
    Engine::Ref<SwitchableItemList> Items;

    void Init(const Gameplay::ItemList& items, const Gameplay::ItemList& perks);
    void Init(const Gameplay::ItemList& items) const;
    void InitFromStartDeck(const Gameplay::FighterSetting& fighter) const;
    void InitFromRewards(const Gameplay::FighterSetting& fighter) const;

    bool HasFinished() const override { return true; }
};

}  // namespace UI
