#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/item_types.h"

namespace Gameplay {

/// An item that reached the tray and waits to be used.
class CollectedItemData {
public:
    bool PickedUpAlone = false;
    bool UpdateDeckItemAfterUse = false;  ///< Copies the persistent base values back into `DeckItem` after use.
    bool FirstItem = false;
    int UseCount = 0;
    std::shared_ptr<PickupItemData> ItemData;
    std::shared_ptr<PickupItemData> DeckItem;

    explicit CollectedItemData(std::shared_ptr<PickupItemData> itemData) : ItemData(std::move(itemData)) {}
};

}  // namespace Gameplay
