#include "ui/tabs/item_reward_display.h"

#include "engine/assets/fields.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/tabs/item_reward_selection_tab.h"

namespace UI {

FIELDS(ItemRewardDisplay) {
    FIELD(ItemDisplay).Required();
}

void ItemRewardDisplay::Init(ItemRewardSelectionTab& parent, std::shared_ptr<Gameplay::PickupItemData> item,
                             bool multiSelect) {
    ChoiceButton::Init(multiSelect, [tab = Engine::Ref(&parent)](ChoiceButton&) { return tab->CanPick(); });
    ItemDisplay->Init(std::move(item), false, false, true);
}

void ItemRewardDisplay::Update() {
    ChoiceButton::Update();
    // The details buttons of all cards share one gamepad button, which must go to the focused card.
    const bool usesGamepad = Platforms::Runtime::CurrentControlScheme == Platforms::EControlScheme::Gamepad;
    ItemDisplay->ShowDetailsButtonActive = !usesGamepad || Selected;
}

}  // namespace UI
