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
    const bool usesGamepad = Platforms::Runtime::CurrentControlScheme == Platforms::EControlScheme::Gamepad;
    ItemDisplay->ShowDetailsButtonActive = !usesGamepad || Selected;
    // All cards share one key for their details, which must go to the one that the player is on.
    using enum Platforms::InputActionIds;
    ItemDisplay->ShowDetailsButton->InputAction = IsHovered() || Selected ? ShowItemDetails : None;
}

}  // namespace UI
