/*
 * Fills a row with one card for each received item and reports itself finished once the continue
 * button is clicked.
 */
#include "ui/tabs/item_reward_tab.h"

#include "engine/assets/fields.h"
#include "ui/items/big_item_display.h"
#include "ui/widgets/exposed_button.h"
#include "utils/extension_methods.h"

namespace UI {

FIELDS(ItemRewardTab) {
    FIELD(ItemRewardTemplate).Required();
    FIELD(RewardListParent).Required();
    FIELD(ContinueButton).Required();
}

void ItemRewardTab::Init(const Gameplay::ItemList& rewards) {
    // A new set of rewards has to be acknowledged again, even if the previous one was.
    _continued = false;
    Utils::ExtensionMethods::DestroyAllChildren(*RewardListParent);
    for (const auto& reward : rewards) {
        Engine::Instantiate(ItemRewardTemplate, RewardListParent)->Init(reward);
    }
}

void ItemRewardTab::Update() {
    if (ContinueButton->Clicked()) {
        _continued = true;
    }
}

}  // namespace UI
