/*
 * Photographs notices of unlocked things and the services of the phone edition: review question,
 * report form, achievements and cloud saves. The popups are fetched from the scene by type and
 * opened directly, without the events that would normally lead to them. State that outlasts a
 * picture, such as an open popup or the blocked cloud, is mostly put back before the next step.
 */
#include "engine/assets/type_info.h"
#include "engine/ui/controls/text_field.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "mobile/services/cloud/achievement_list_popup.h"
#include "mobile/services/cloud/cloud_status_display.h"
#include "mobile/services/cloud/mobile_save_game_conflict_resolver.h"
#include "mobile/services/cloud/mobile_save_game_display.h"
#include "mobile/services/review/review_popup.h"
#include "mobile/services/user_reporting_ui_manager.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/handlers/mobile_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/menus/saves/select_save_slot_screen.h"

namespace Playtest {
namespace {

using Platforms::Runtime;

constexpr double kSettleSeconds = 0.6;

// Unlocks three different kinds of things at once, so that their notices appear together. The run
// is started first, as the notices are shown over it.
void VisitNotifications(Tour& tour) {
    StartRun(tour);
    Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    progress.UnlockItem(Runtime::Configuration->AchievementSetting->Seer);
    progress.UnlockItem(Runtime::Configuration->TopDebtSkin);
    progress.UnlockShiny(Runtime::Configuration->Enemies.front());
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("unlock_notifications");
}

// Finds a component or ends the chapter with an error that names the missing type, so callers can
// use the result without a check. T has to offer StaticType().
template <class T>
T& Require() {
    if (T* component = Engine::FindFirst<T>(true)) {
        return *component;
    }
    throw StuckError("the scene has no " + std::string(T::StaticType().Name));
}

void VisitRunServices(Tour& tour) {
    StartRun(tour);
    tour.RunSeconds(kSettleSeconds);
    Require<Mobile::ReviewPopup>().Show(true, false);
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("review_question");
    // Hidden again so that the report form is not covered.
    Require<Mobile::ReviewPopup>().Show(false, false);

    auto& form = Require<Mobile::UserReportingUiManager>();
    form.StartUserReport();
    tour.RunSeconds(kSettleSeconds);
    form.Owner().GetInChildren<Engine::TextField>()->SetText(
        "The claw came up with three items, but only two of them rolled up the tube. It was the second turn.");
    // The text was set directly, so it needs a frame to be drawn before the shot.
    tour.RunFrames();
    tour.Shoot("report_form");
}

void VisitGameServices(Tour& tour) {
    tour.OpenScene("StartScene");
    // Called twice in this chapter: the first call signs in, and the second, after the unlocks,
    // brings up the list. The wait between them gives the sign-in time to finish.
    Platforms::MobileHandler::Current()->SignInOrShowAchievements();
    tour.RunSeconds(kSettleSeconds);
    // Unlocked before the list opens, so that it has reached entries to show beside the open ones.
    Platforms::AchievementSystem::UnlockAchievement(Platforms::EAchievement::BigBlock);
    Platforms::AchievementSystem::UnlockAchievement(Platforms::EAchievement::WinRunOtter);
    Platforms::MobileHandler::Current()->SignInOrShowAchievements();
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("achievements");
    Require<Mobile::AchievementListPopup>().Owner().SetActive(false);

    Mobile::CloudStatusDisplay::SetCloudBlockedState(true);
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("cloud_blocked");
    // The state is set on the class and not on one display, so it would carry over into later
    // chapters if it were not put back.
    Mobile::CloudStatusDisplay::SetCloudBlockedState(false);
}

// Makes two saves that differ in fighter by starting two runs, then offers them as a conflict
// between device and cloud.
void VisitConflict(Tour& tour) {
    // Holding shared pointers keeps the first run's data alive after the second run has taken its
    // place and the scene has changed.
    const std::shared_ptr<Gameplay::GameData> onDevice = StartRun(tour, "badger").Data;
    const std::shared_ptr<Gameplay::GameData> inCloud = StartRun(tour, "otter", 2).Data;
    tour.OpenScene("StartScene");
    Require<UI::SelectSaveSlotScreen>().Show(true);
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("cloud_refresh");

    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // The cloud save is dated 1.3 days back, which is 1 day, 7 hours and 12 minutes, so the two
    // dates differ visibly. The callback is empty because nothing is to be done with the choice.
    Mobile::MobileSaveGameConflictResolver::RequestConflictResolve(
        {onDevice, inCloud, now, now.AddDays(-1.3), [](Gameplay::GameData*) {}});
    Require<Mobile::MobileSaveGameDisplay>().SymbolClicked();
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("cloud_conflict");
}

const TourChapter kNotifications("notifications", VisitNotifications);
const TourChapter kRunServices("run_services", VisitRunServices, EEdition::Phone);
const TourChapter kGameServices("game_services", VisitGameServices, EEdition::Phone);
const TourChapter kConflict("cloud_conflict", VisitConflict, EEdition::Phone);

}  // namespace
}  // namespace Playtest
