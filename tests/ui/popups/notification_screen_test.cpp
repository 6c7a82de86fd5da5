/*
 * Checks how unlock notices appear, stay, fade and are removed, with the screen spawned from its
 * real template. One test goes through the progress data, which needs the screen registered with
 * the runtime first; the other adds notices directly. Timings are taken from each notice's own
 * stay time.
 */
#include "ui/popups/notification_screen.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "platforms/achievements/achievements_config.h"
#include "support/platform_test.h"

namespace UI {
namespace {

using NotificationScreenTest = PlatformTest;

TEST_F(NotificationScreenTest, AnUnlockIsAnnouncedOnceAndLeavesOnTimeDuringAPause) {
    Launch();
    Engine::SceneObject& screen = Spawn("Template: templates/popups/notification_screen");
    Platforms::Runtime::Instance->NotificationScreen = screen.Get<NotificationScreen>();
    // With game time stopped, the notice can leave on time only if it runs on unscaled time.
    Engine::Time::SetScale(0.0f);
    const Gameplay::FighterSetting* seer = Configuration().AchievementSetting->Seer;
    Progress().UnlockItem(seer);
    Progress().UnlockItem(seer);
    // Neither the repeated unlock nor this one with the extra flag may add a second notice.
    Progress().UnlockItem(Configuration().AchievementSetting->Keeper, true);
    ASSERT_EQ(screen.Children().size(), 1U);

    // A Ref can still be tested once the notice is destroyed, which the last check relies on.
    const Engine::Ref<NotificationItem> notice = screen.GetInChildren<NotificationItem>();
    EXPECT_THAT(notice->Label->Text(), testing::HasSubstr(seer->Name.ToString()));
    RunSeconds(notice->StayTime - 0.1);
    EXPECT_FLOAT_EQ(notice->Canvas->Alpha, 1.0f);
    RunSeconds(0.4);
    EXPECT_FALSE(notice);
}

TEST_F(NotificationScreenTest, NoticesOfOneFrameComeAndGoTogetherAndAClearTakesThemMidFade) {
    Launch();
    Engine::SceneObject& object = Spawn("Template: templates/popups/notification_screen");
    NotificationScreen& screen = *object.Get<NotificationScreen>();
    screen.AddNotification("first", nullptr);
    screen.AddNotification("second", nullptr);
    const std::vector<NotificationItem*> notices = object.GetAllInChildren<NotificationItem>();
    ASSERT_EQ(notices.size(), 2U);
    // 0.1 s lands inside the fade-in, where equal alphas show that both notices run side by side.
    RunSeconds(0.1);
    EXPECT_GT(notices[0]->Canvas->Alpha, 0.0f);
    EXPECT_LT(notices[0]->Canvas->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(notices[0]->Canvas->Alpha, notices[1]->Canvas->Alpha);
    RunSeconds(notices[0]->StayTime + 0.2);
    EXPECT_TRUE(object.Children().empty());

    screen.AddNotification("third", nullptr);
    RunSeconds(0.1);
    screen.Clear();
    // The notice is given two frames to go, far less than its stay time.
    RunFrames(2);
    EXPECT_TRUE(object.Children().empty());
}

}  // namespace
}  // namespace UI
