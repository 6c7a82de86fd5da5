/*
 * A choice button wrapped around an item card: the parent tab decides whether it may be picked,
 * and each frame settles whether its details can be opened.
 */
#pragma once

#include <memory>

#include "ui/widgets/choice_button.h"

namespace Gameplay {
class PickupItemData;
}

namespace UI {

class BigItemDisplay;
class ItemRewardSelectionTab;

/// One card of a reward offer.
class ItemRewardDisplay final : public ChoiceButton {
    REFLECT(ItemRewardDisplay, ChoiceButton);

    Engine::Ref<BigItemDisplay> ItemDisplay;

    void Init(ItemRewardSelectionTab& parent, std::shared_ptr<Gameplay::PickupItemData> item, bool multiSelect);

protected:
    void Update() override;
};

}  // namespace UI
