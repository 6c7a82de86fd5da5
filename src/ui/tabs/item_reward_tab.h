#pragma once

#include "gameplay/items/item_types.h"
#include "ui/tabs/tabbed_popup_window.h"

namespace UI {

class BigItemDisplay;

/// Shows items that the player has received, with nothing to choose.
class ItemRewardTab final : public TabbedPopupWindowContent {
    REFLECT(ItemRewardTab, TabbedPopupWindowContent);

    Engine::Ref<BigItemDisplay> ItemRewardTemplate;
    Engine::Ref<Engine::SceneObject> RewardListParent;
    Engine::Ref<ExposedButton> ContinueButton;

    void Init(const Gameplay::ItemList& rewards);
    bool HasFinished() const override { return _continued; }

private:
    void Update() override;

    bool _continued = false;
};

}  // namespace UI
