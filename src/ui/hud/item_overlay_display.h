#pragma once

#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"

namespace UI {

/// The overlay that lists what lies in the machine.
class ItemOverlayDisplay final : public Engine::Component {
    REFLECT(ItemOverlayDisplay, Engine::Component);

public:
    /// What the player points at in the list, if anything.
    static inline std::shared_ptr<Gameplay::PickupItemData> HighlightedItem;

    void Show(bool show);
    bool IsShown() const;
};

}  // namespace UI
