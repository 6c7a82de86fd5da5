#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "ui/widgets/scrolling_list.h"

namespace Gameplay {
class PickupItemData;
}

namespace UI {

class ItemDisplay;

using ItemCounts = Engine::OrderedMap<std::shared_ptr<Gameplay::PickupItemData>, int>;

/// A scrolling list of counted items, only to be looked at.
class SimpleItemList final : public ScrollingList {
    REFLECT(SimpleItemList, ScrollingList);

public:
    Engine::Ref<Engine::SceneObject> ListBackground;  ///< A child of the list that outlasts a refill; may be absent.
    Engine::Ref<Engine::SceneObject> ItemListParent;
    Engine::Ref<ItemDisplay> ItemTemplate;

    void Init(const ItemCounts& items) const;
};

}  // namespace UI
