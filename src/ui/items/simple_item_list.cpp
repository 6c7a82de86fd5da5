/*
 * Rebuilds a list of item cells from a map of items and counts, giving each cell the shared mouse
 * tooltip.
 */
#include "ui/items/simple_item_list.h"

#include "engine/assets/fields.h"
#include "gameplay/run/tool_tip.h"
#include "platforms/runtime.h"
#include "ui/items/item_display.h"
#include "utils/extension_methods.h"

namespace UI {

FIELDS(SimpleItemList) {
    FIELD(ListBackground);
    FIELD(ItemListParent).Required();
    FIELD(ItemTemplate).Required();
}

void SimpleItemList::Init(const ItemCounts& items) const {
    // The background shares its parent with the cells, so it must be spared when they are
    // destroyed.
    Utils::ExtensionMethods::DestroyAllChildrenExceptOne(*ItemListParent, ListBackground);
    for (const auto& [item, count] : items) {
        Engine::Instantiate(ItemTemplate, ItemListParent.Get())
            ->Init(nullptr, item, Platforms::Runtime::Instance->MouseToolTip, count);
    }
}

}  // namespace UI
