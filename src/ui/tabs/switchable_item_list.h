#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"

namespace Engine {
class Label;
}

namespace UI {

class BigItemDisplay;
class ExposedButton;
class ItemDeckDisplay;
class ItemSelectionGroup;

struct ItemGroup {
    std::string Title;  ///< A translation key.
    Gameplay::ItemList Items;
};

/// A grid that shows one of several groups of items, beside the card of the hovered or selected one.
class SwitchableItemList final : public Engine::Component {
    REFLECT(SwitchableItemList, Engine::Component);

    Engine::Ref<ItemDeckDisplay> Items;
    Engine::Ref<Engine::Label> ListTitle;
    Engine::Ref<ExposedButton> LeftButton;
    Engine::Ref<ExposedButton> RightButton;
    Engine::Ref<ItemSelectionGroup> Group;
    Engine::Ref<BigItemDisplay> ItemDisplay;
    Engine::Ref<Engine::SceneObject> LoadingScreen;

    /// Both carry the index of the group shown. The first is raised whenever the card shows another item.
    Engine::Event<int> OnItemClicked;
    Engine::Event<int> OnListSwapped;

    /// Does nothing a second time, unless `Reset` came between.
    void Init(std::vector<ItemGroup> itemGroups);
    void FillItems();
    void Reset();

private:
    void Update() override;
    void UpdatePreview();
    void Switch(int step);

    bool _hasInitialized = false;
    std::shared_ptr<Gameplay::PickupItemData> _currentItem;
    std::vector<ItemGroup> _groups;
    int _selectedIndex = 0;
};

}  // namespace UI
