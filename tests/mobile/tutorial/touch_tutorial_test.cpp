/*
 * Plays the touch tutorial in a simulated phone game and checks which step is shown, which steps
 * count as completed and what survives a crash. A bot or single touches act as the player, while
 * Step, Stored, Text and Opacity read the tutorial's state. The completed steps live in the
 * progress data, with a second list in the settings. CrashAndRestart drops what was not saved, so
 * a step still present afterwards was stored when it happened. The tutorial exists only once a run
 * has started, so StartRun or the bot's first steps come first.
 */
#include "mobile/tutorial/touch_tutorial.h"

#include <gmock/gmock.h>

#include "engine/core/enums.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/map/map_types.h"
#include "gameplay/run/game.h"
#include "mobile/tutorial/touch_tutorial_tap_target.h"
#include "mobile/tutorial/tutorial_reseter.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/first_steps.h"
#include "playtest/harness/machine_staging.h"
#include "playtest/harness/staging.h"
#include "ui/menus/pause_screen.h"
#include "ui/services/recycle_ui.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using enum TutorialState;
using Engine::InputFeed;
using Platforms::Runtime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Playtest::Options PhoneOptions() {
    Playtest::Options options;
    options.Phone = true;
    options.Input = Playtest::EInputKind::Touch;
    return options;
}

class TouchTutorialTest : public ::testing::Test {
protected:
    // Must be set before a run starts, or the sandbox would skip the tutorial.
    TouchTutorialTest() { Box.SkipsTutorial = false; }
    // Checks the errors at the end of each test, while Box still exists; a test that provokes one
    // sets ExpectedErrors first.
    ~TouchTutorialTest() override { EXPECT_THAT(Box.Errors(), ExpectedErrors); }

    static TouchTutorial& Tutorial() { return *TouchTutorial::Instance; }
    static TutorialState Step() { return Tutorial().CurrentTutorialState(); }
    static std::vector<TutorialState>& Stored() { return Runtime::Progress->ProgressData.CompletedTutorialStates; }
    static Engine::SceneObject& Part(std::string_view name) { return *Tutorial().Owner().FindDescendant(name); }
    static std::string Text() { return Part("Text").Get<Engine::Label>()->Text(); }
    static float Opacity() { return Tutorial().Owner().Get<Engine::CanvasGroup>()->Alpha; }

    /// Loses whatever was not saved as it happened.
    void CrashAndRestart() {
        // Comes before Quit: the progress in memory goes back to what is stored, so a save on
        // quitting cannot rescue anything.
        Runtime::Progress->LoadProgress();
        Box.Quit();
        Playtest::StartRun(Box);
    }

    Playtest::Sandbox Box{PhoneOptions()};
    // Declared after Box because it is built from it.
    Playtest::Bot Player{Box};
    ::testing::Matcher<const std::vector<std::string>&> ExpectedErrors = IsEmpty();
};

TEST_F(TouchTutorialTest, ANewPlayerCompletesEveryStepByDoingWhatItSaysAndOnlyAResetBringsThemBack) {
    std::vector<TutorialState> seen;
    Box.OnFrame.Subscribe(&seen, [&seen] {
        // Runs on each frame, also before a run exists, hence the check of Instance. A step is
        // noted only at its first appearance.
        if (TouchTutorial::Instance && Step() != None && std::ranges::find(seen, Step()) == seen.end()) {
            seen.push_back(Step());
        }
    });
    Playtest::TakeFirstSteps(Player);
    // Stops the recording, so the restarts below add nothing to seen.
    Box.OnFrame.Unsubscribe(&seen);

    std::vector<TutorialState> expected;
    // The numbers are values of TutorialState in the order of first appearance; each from 1 to 39
    // occurs once.
    for (const int number : {1, 2,  3,  4,  5,  8,  17, 18, 19, 20, 6,  10, 21, 22, 7,  11, 23, 24, 12, 13,
                             9, 35, 36, 37, 38, 15, 28, 29, 16, 25, 26, 27, 14, 30, 39, 31, 32, 33, 34}) {
        expected.push_back(static_cast<TutorialState>(number));
    }
    EXPECT_EQ(seen, expected);

    CrashAndRestart();
    // These three steps are shown, but the bot's walk leaves them out of the stored list, so 36 of
    // the 39 remain.
    for (const TutorialState lastsUntilLeft :
         {PopupCloseRequest, ClawmachineOverviewCloseRequest, DungeonOverviewCloseRequest}) {
        std::erase(expected, lastsUntilLeft);
    }
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(Step(), None);

    // The reset is reached as a player would reach it, through the pause screen and its options.
    ASSERT_TRUE(Player.Hand().Press(Gameplay::Game::Instance->ExitButton));
    Box.RunSeconds(0.5);
    ASSERT_TRUE(Player.Hand().Press(Gameplay::Game::Instance->PauseScreen->OptionsButton));
    Box.RunSeconds(0.5);
    ASSERT_TRUE(Player.Hand().Press(Engine::FindFirst<TutorialReseter>()->Owner().Get<UI::ExposedButton>()));
    EXPECT_FALSE(Tutorial().IsStateCompleted(ClawDrop));
    // The crash shows that the reset itself was saved at once and not just applied in memory.
    CrashAndRestart();
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_EQ(Step(), MapMovement);
}

TEST_F(TouchTutorialTest, TheClawMustReallyBeMovedUnlessItIsOneThatCannot) {
    // Nobody moves the claw in these two seconds. The normal one keeps waiting for a movement,
    // while the slingshot goes straight on to the drop.
    for (const auto& [claw, expected] : {std::pair{"normal", ClawMovement}, {"slingshot", ClawDrop}}) {
        Playtest::StartRun(Box);
        Playtest::StartSparring(Box, {claw});
        Box.RunSeconds(2.0);
        EXPECT_EQ(Step(), expected) << claw;
    }
}

TEST_F(TouchTutorialTest, LeavingAScreenCompletesItsIntroductionAndAbandonsTheRest) {
    Gameplay::Game& game = Playtest::StartRun(Box);
    for (const TutorialState expected : {Popup, None}) {
        game.StartTask(game.ShowDeckAndStats());
        Box.RunSeconds(0.5);
        EXPECT_EQ(Step(), expected);
        // The same call that opened the screen closes it again.
        game.StartTask(game.ShowDeckAndStats());
        Box.RunSeconds(0.5);
        EXPECT_EQ(Step(), MapMovement);
    }
    // Opening the deck completes SideButtonInventory, and leaving it completes Popup. MapMovement
    // is missing because nobody has moved on the map.
    EXPECT_THAT(Stored(), ElementsAre(SideButtonInventory, Popup));
}

TEST_F(TouchTutorialTest, TheLongerOfTheTwoStoredListsHoldsAndAGamepadIsNotAskedAboutTouches) {
    Playtest::StartRun(Box);
    Stored() = {MapMovement};
    Runtime::Progress->SaveProgress();
    const std::vector<TutorialState> older{MapMovement,       ClawMovement,        ClawDrop,
                                           WaitForFightCycle, SideButtonInventory, SideButtonClawmachine};
    // The settings hold six steps and the progress only one, so the list from the settings must
    // win after the restart.
    Runtime::Settings->ActiveSettings.CompletedTutorialStates = older;
    Runtime::Settings->SaveSettings();
    CrashAndRestart();
    Playtest::StartSparring(Box, {"normal"});
    ASSERT_EQ(Step(), SideButtonDungeon);

    Playtest::MakeGamepadHands(Box)->Press(&Tutorial().AcceptButton());
    EXPECT_EQ(Step(), None);
    // Accepting adds SideButtonDungeon to the six older steps, and no question about touches
    // follows.
    EXPECT_EQ(Stored().size(), older.size() + 1);
}

TEST_F(TouchTutorialTest, AGestureHintGivesWayToTheFingerAndANoticeKeepsFingersFromTheGame) {
    const Gameplay::Game& game = Playtest::StartRun(Box);
    Box.RunSeconds(1.0);
    EXPECT_GT(Opacity(), 0.95f);
    // The finger rests in the middle of the width, 3 % of the height from the edge, and stays down
    // while the hint fades.
    InputFeed::BeginTouch(0, Engine::Screen::Size() * Engine::Vec2(0.5f, 0.03f));
    Box.RunSeconds(1.0);
    EXPECT_LT(Opacity(), 0.05f);
    InputFeed::EndTouch(0);

    Playtest::EnterRoom(Box, Gameplay::EMapTileType::Shredder);
    // Aims at the button's place on the screen. The notice has to take this touch, so the step is
    // still Recycle two seconds later.
    Player.Hand().Click(Engine::RectOf(*game.RecycleUI->FinishButton).ScreenRect().Center());
    Box.RunSeconds(2.0);
    EXPECT_EQ(Step(), Recycle);
}

TEST_F(TouchTutorialTest, TheDropChoiceShowsTheStoredOneAndSavesANewOneAtOnce) {
    Playtest::StartRun(Box);
    // Sets the step directly instead of playing up to it.
    Tutorial().SetCurrentTutorialState(ClawDropQuestion);
    Box.RunSeconds(0.5);
    auto* tap = Part("Tap").Get<UI::ExposedButton>();
    EXPECT_TRUE(tap->IsToggled());
    ASSERT_TRUE(Player.Hand().Press(Part("DoubleTap").Get<UI::ExposedButton>()));
    EXPECT_FALSE(tap->IsToggled());

    // The choice was never saved explicitly, so finding it after the crash shows that pressing the
    // button stored it.
    CrashAndRestart();
    Tutorial().SetCurrentTutorialState(ClawDrop);
    EXPECT_EQ(Text(), "Double-tap to drop the claw.");
}

TEST_F(TouchTutorialTest, AHintIsWordedForTheDeviceAndTheLanguageInUse) {
    Playtest::StartRun(Box);
    Tutorial().SetCurrentTutorialState(RecycleReturnItem);
    EXPECT_EQ(Text(), "Tap the item in the hopper to take it back.");
    Runtime::Settings->ActiveSettings.LanguageCode = "fr";
    // The hint already on the screen must change its language, without the step being set again.
    Runtime::Settings->ApplySettings();
    EXPECT_EQ(Text(), "Appuyez sur l'objet du bac pour le reprendre.");

    // Using the mouse makes it the current device, so the next hint speaks of clicking.
    Playtest::MakeMouseHands(Box)->Click({1.0f, 1.0f});
    Tutorial().SetCurrentTutorialState(ClawDrop);
    EXPECT_EQ(Text(), "Cliquez pour lâcher la pince.");
    Playtest::MakeGamepadHands(Box)->Trigger(Platforms::InputActionIds::UIGetFocus);
    // The name of the glyph is left open, and only its folder is fixed.
    EXPECT_THAT(Text(), ::testing::MatchesRegex("Pressez <sprite name=\"glyphs/.*\"> pour lâcher la pince."));
    EXPECT_FALSE(Part("AdditionalText").IsActiveSelf());
}

TEST_F(TouchTutorialTest, ASecondTargetForAStepIsRefusedAndLeavesTheFirstInPlace) {
    Playtest::StartRun(Box);
    Playtest::EnterRoom(Box, Gameplay::EMapTileType::Shredder);
    TouchTutorialTapTarget* first = TouchTutorialTapTarget::TryGetTapTarget(RecycleRequestAction);
    ASSERT_NE(first, nullptr);
    // The copy names the same step as the original and reports an error. Switching it off must not
    // remove the entry of the first target.
    Engine::Instantiate(&first->Owner(), first->Owner().Parent())->SetActive(false);
    EXPECT_EQ(TouchTutorialTapTarget::TryGetTapTarget(RecycleRequestAction), first);
    ExpectedErrors = ElementsAre(::testing::HasSubstr("RecycleRequestAction"));
}

}  // namespace
}  // namespace Mobile
