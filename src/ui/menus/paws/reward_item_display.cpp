/*
 * Shows the paw that a fighter brings as a prize, by making one RewardItemDisplay from a template,
 * which ticks the paw once it is no longer locked.
 */
#include "ui/menus/paws/reward_item_display.h"

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "ui/items/item_display.h"
#include "ui/popups/shared_popups.h"
#include "utils/extension_methods.h"

namespace UI {

FIELDS(RewardItemDisplay) {
    FIELD(Item).Required();
    FIELD(UnlockedCheckmark).Required();
}

void RewardItemDisplay::Init(const Gameplay::PickupItemSetting& item) const {
    Item->Init(nullptr, item.GenerateData(), MouseToolTip());
    UnlockedCheckmark->SetActive(!item.IsLocked());
}

FIELDS(RewardItemList) {
    FIELD(ListParent).Required();
    FIELD(ItemTemplate).Required();
}

void RewardItemList::Init(const Gameplay::FighterSetting& fighter) const {
    // Clears the entry of the fighter shown before; a fighter without a reward paw then leaves the
    // list empty.
    Utils::ExtensionMethods::DestroyAllChildren(*ListParent);
    if (fighter.RewardPaw) {
        Engine::Instantiate(ItemTemplate, ListParent)->Init(*fighter.RewardPaw);
    }
}

}  // namespace UI
