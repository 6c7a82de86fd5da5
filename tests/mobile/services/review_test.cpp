/*
 * Plays whole sessions around the review popup and checks when it asks, whether the store is
 * opened and what is remembered. Each test wins a run with WinARun, answers with Press and moves
 * Now forward before the next win. WinARun quits and launches again, so whatever holds a later
 * question back has to survive a restart.
 */
#include "engine/app/preferences.h"
#include "engine/core/files.h"
#include "mobile/services/review/review_popup.h"
#include "support/platform_test.h"
#include "ui/popups/run_end_screen.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Engine::DateTime;
using Engine::Preferences;

class ReviewTest : public PlatformTest {
protected:
    ReviewTest() {
        // The clock reads Now at each call, so a test moves time just by assigning it.
        DateTime::SetClock([this] { return Now; });
    }

    /// Starts the game anew and wins a run. Gives whether the question came.
    bool WinARun() {
        Quit();
        LaunchPhone();
        _popup = Spawn("Template: templates/phone_services/review").Get<ReviewPopup>();
        RunSeconds(0.5);
        UI::RunEndScreen::OnRunEndButtonClicked.Raise();
        RunSeconds(0.5);
        return _popup->Owner().Find("Popup")->IsActiveSelf();
    }

    void Press(const char* button) const {
        _popup->Owner().FindDescendant(button)->Get<UI::ExposedButton>()->OnSubmit();
        RunSeconds(0.5);
        EXPECT_FALSE(_popup->Owner().Find("Popup")->IsActiveSelf());
    }

    static bool StoreWasOpened() {
        return Engine::Files::Exists(DataFile("StoreReviews") / (Engine::Application::Version() + ".txt"));
    }

    DateTime Now{2031, 4, 9, 17, 5};

private:
    Engine::Ref<ReviewPopup> _popup;
};

TEST_F(ReviewTest, AsksOnceAYearUntilTheAnswerIsYesAndThenOnlyAfterAnUpdate) {
    ASSERT_TRUE(WinARun());
    Press("CancelButton");
    // 364.9 days fall just short of a year; the 0.2 added further down make 365.1, just past it.
    Now = Now.AddDays(364.9);
    EXPECT_FALSE(WinARun());
    EXPECT_FALSE(StoreWasOpened());

    Now = Now.AddDays(0.2);
    ASSERT_TRUE(WinARun());
    Press("AcceptButton");
    EXPECT_TRUE(StoreWasOpened());
    Now = Now.AddDays(400);
    EXPECT_FALSE(WinARun());

    // A stored version other than the running one makes the game look updated since the answer.
    Preferences::SetString("review-requested", "0.9.0");
    EXPECT_TRUE(WinARun());
}

TEST_F(ReviewTest, AStoreErrorIsLoggedByNameAndNotRetried) {
    // A plain file in the folder's place makes the store request fail.
    Engine::Files::Replace(DataFile("StoreReviews"), "a file where the store's folder should be");
    // This is no readable date, and the question must come all the same.
    Preferences::SetString("popup-shown", "last Tuesday");
    ASSERT_TRUE(WinARun());
    Press("AcceptButton");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ErrorRequestingFlow"));
    Now = Now.AddDays(400);
    EXPECT_FALSE(WinARun());
}

}  // namespace
}  // namespace Mobile
