#pragma once

#include "engine/scene/component.h"

namespace Gameplay {
class FighterSetting;
class PickupItemSetting;
}  // namespace Gameplay

namespace UI {

class ItemDisplay;

/// A prize, ticked once it has been won.
class RewardItemDisplay final : public Engine::Component {
    REFLECT(RewardItemDisplay, Engine::Component);

public:
    Engine::Ref<ItemDisplay> Item;
    Engine::Ref<Engine::SceneObject> UnlockedCheckmark;

    void Init(const Gameplay::PickupItemSetting& item) const;
};

/// The paw that winning with a fighter brings.
class RewardItemList final : public Engine::Component {
    REFLECT(RewardItemList, Engine::Component);

public:
    Engine::Ref<Engine::SceneObject> ListParent;
    Engine::Ref<RewardItemDisplay> ItemTemplate;

    void Init(const Gameplay::FighterSetting& fighter) const;
};

}  // namespace UI
