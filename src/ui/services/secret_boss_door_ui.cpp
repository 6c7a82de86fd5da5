/*
 * Counts the door items among the run's perks and lets the player through if there are enough.
 * Init settles the count and the state of the door, and Update then waits for one of the two
 * buttons. The outcome is left in EnterBossRoom, which closing does not reset; CleanUp or the next
 * Init does.
 */
#include "ui/services/secret_boss_door_ui.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/fields.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/tool_tip.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/runtime.h"
#include "ui/items/item_display.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

constexpr std::size_t kItemsToOpen = 3;

// Used for the count as well as for the removal, so that both mean the same perks.
bool IsDoorItem(const std::shared_ptr<Gameplay::PickupItemData>& perk) {
    return perk->Setting->Type == Gameplay::EPickupItemType::SecretDoorItem;
}

}  // namespace

FIELDS(SecretBossDoorUI) {
    FIELD(EnterDoorButton).Required();
    FIELD(LeaveButton).Required();
    FIELD(ItemDisplays);
}

void SecretBossDoorUI::Init() {
    Open();
    EnterBossRoom = false;
    _isInitialized = true;
    Gameplay::ItemList doorItems;
    std::ranges::copy_if(Gameplay::Game::Instance->Data->Perks, std::back_inserter(doorItems), IsDoorItem);
    // Decided once per visit: 2 items keep the door shut, 3 or more open it.
    _openDoor = doorItems.size() >= kItemsToOpen;
    for (std::size_t i = 0; i < ItemDisplays.size(); ++i) {
        // Displays without an item are switched off: with 2 items, the third display is hidden.
        ItemDisplays[i]->Owner().SetActive(i < doorItems.size());
        if (i < doorItems.size()) {
            ItemDisplays[i]->Init(nullptr, doorItems[i], Platforms::Runtime::Instance->MouseToolTip);
        }
    }
}

void SecretBossDoorUI::CleanUp() {
    _isInitialized = false;
    EnterBossRoom = false;
}

void SecretBossDoorUI::Update() {
    // Close leaves the object active, so this flag is what stops the buttons from being read after
    // the wait has ended.
    if (!_isInitialized) {
        return;
    }
    LeaveButton->Interactable = true;
    EnterDoorButton->Interactable = _openDoor;
    if (EnterDoorButton->Clicked() && _openDoor) {
        EnterDoor();
    }
    if (LeaveButton->Clicked()) {
        FinishButtonClicked();
    }
}

void SecretBossDoorUI::EnterDoor() {
    Gameplay::GameData& run = *Gameplay::Game::Instance->Data;
    EnterBossRoom = true;
    Platforms::AchievementSystem::UnlockAchievement(Platforms::EAchievement::OpenSecretDoor);
    // Takes all door items and not just the three needed: of 4 held, none is left.
    std::erase_if(run.Perks, IsDoorItem);
    run.HasEnteredSecretRoom = true;
    FinishButtonClicked();
}

}  // namespace UI
