/*
 * Derives an item's tint and picture from its seed.
 */
#include "gameplay/items/item_look.h"

#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"

namespace Gameplay {

ItemLook ItemLook::Of(const PickupItemData& item) {
    Engine::Random random(item.Seed);
    // Tint draws first; swapping the order would change existing looks.
    return {.Tint = item.Setting->GetColor(random), .Picture = item.Setting->GetImage(&random)};
}

}  // namespace Gameplay
