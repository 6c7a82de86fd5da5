/*
 * Gives service rooms their common course: open, wait until the player is done, close. ShowAndWait
 * sleeps until FinishButtonClicked sets the flag and then calls the virtual Close, which a screen
 * may override to stay visible. The coupon count and the unlock checks read the current run, so
 * one must exist.
 */
#include "ui/services/service_screen.h"

#include <algorithm>
#include <functional>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {
namespace {

using Platforms::EAchievement;
using Platforms::Runtime;

// `qualify` points to a member of the item, and mem_fn lets it be called through the list's shared
// pointers. A null or already unlocked fighter ends the check before the deck is looked at.
void UnlockIfAllItems(const auto& qualify, const Gameplay::FighterSetting* fighter, EAchievement achievement) {
    if (fighter && fighter->IsLocked() &&
        std::ranges::all_of(Gameplay::Game::Instance->Data->Items, std::mem_fn(qualify))) {
        Platforms::AchievementSystem::UnlockAchievement(achievement);
        Runtime::Progress->ProgressData.UnlockItem(fighter);
    }
}

}  // namespace

FIELDS(ServiceScreen) {}

Engine::Task ServiceScreen::ShowAndWait() {
    // Cleared again here, so a finish that was set before this task began to run does not end the
    // wait.
    _finished = false;
    co_await Engine::Until([this] { return _finished; });
    Close();
}

void ServiceScreen::Open() {
    Owner().SetActive(true);
    _hasFocus = false;
    _finished = false;
}

bool ServiceScreen::TrackFocus() {
    constexpr Platforms::InputActionIds kSubmit = Platforms::InputActionIds::UISubmit;
    const bool isMidPress = Engine::Input::ActionHeld(kSubmit) || Engine::Input::ActionUp(kSubmit);
    // Focus is gained only between presses but, once gained, is kept through later ones. If a held
    // submit closes a popup, this yields false while the key is down and in the frame of its
    // release, and true in the next.
    _hasFocus = NavigationLayer::IsCurrentLayer(Owner()) && (_hasFocus || !isMidPress);
    return _hasFocus;
}

int ServiceScreen::CountCoupons(Gameplay::ESpecialPerkEffect coupon) {
    return static_cast<int>(Gameplay::Game::GetAllSpecialPerks(coupon).size());
}

// Both checks judge the deck stored in the run, so callers must write their changes there first.
void ServiceScreen::CheckTinkerUnlock() {
    UnlockIfAllItems(&Gameplay::PickupItemData::HasBeenUpgraded, Runtime::Configuration->AchievementSetting->Tinker,
                     EAchievement::UnlockTinker);
}

void ServiceScreen::CheckTransmuterUnlock() {
    UnlockIfAllItems(&Gameplay::PickupItemData::HasBeenTransmuted,
                     Runtime::Configuration->AchievementSetting->Transmuter, EAchievement::UnlockTransmuter);
}

}  // namespace UI
