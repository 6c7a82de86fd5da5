#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Gameplay {
class EnemySetting;
class PickupItemData;
struct LinkInformation;
}  // namespace Gameplay

namespace UI {

class ItemPropertyDisplay;

/// A row of explained icons.
class IconListDisplay : public Engine::Component {
    REFLECT(IconListDisplay, Engine::Component);

    Engine::Ref<Engine::SceneObject> ItemListParent;
    Engine::Ref<ItemPropertyDisplay> ItemTemplate;

protected:
    void Clear() const;
    void AddIcon(const Gameplay::LinkInformation& term, std::string counter = {}) const;
};

/// The properties of an item, or what an enemy's attacks inflict.
class ItemPropertyListDisplay final : public IconListDisplay {
    REFLECT(ItemPropertyListDisplay, IconListDisplay);

    void Init(const Gameplay::PickupItemData& item) const;
    /// Answers with the number of icons.
    int Init(const Gameplay::EnemySetting& enemy) const;
};

/// The fortune cards of the run that favour an item.
class TagListDisplay final : public IconListDisplay {
    REFLECT(TagListDisplay, IconListDisplay);

    void Init(const Gameplay::PickupItemData& item) const;
};

}  // namespace UI
