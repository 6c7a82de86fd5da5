/*
 * Plays the screens that surround a run in the real main scene: win and game over, videos, pause,
 * restart, overviews, tooltips and item details. Tests put the run into a state by writing its
 * data directly, then act through keys, mouse or the screens' own calls and let frames pass before
 * looking. Restarting or reopening the scene replaces the run, so values needed for comparison are
 * kept beforehand. Errors a test provokes on purpose are declared in ExpectedErrors.
 */
#include "engine/assets/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/room.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/stat_setting.h"
#include "gameplay/text/text_links.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/music_player.h"
#include "platforms/handlers/file_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "platforms/settings/platform_settings.h"
#include "playtest/bot/hands/hands.h"
#include "support/full_disk.h"
#include "support/scene_test.h"
#include "ui/hud/map_ui.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_property_display.h"
#include "ui/items/item_property_list_display.h"
#include "ui/items/simple_item_list.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/automatic_restart_popup.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/popups/run_end_screen.h"
#include "ui/popups/tooltip_explanation_list.h"
#include "ui/services/upgrade_ui.h"
#include "ui/view/handle_text_mouse_over.h"
#include "ui/widgets/exposed_button.h"
#include "utils/loca_helper.h"

namespace {

using Engine::EKey;
using Gameplay::EMapTileType;
using Gameplay::PickupItemSetting;
using Platforms::Runtime;
using Playtest::Named;
using ::testing::ElementsAre;

class RunScreensTest : public SceneTest {
protected:
    static Platforms::PersistentGameData& Progress() { return Runtime::Progress->ProgressData; }
    // With this set, a video request completes at once, so a test reaches the screen behind it
    // without skipping by key.
    static void SkipVideos() { Runtime::Settings->ActiveSettings.SkipIntroVideo = Platforms::OnOff::On; }

    // Puts the run on the end floor before showing the screen. The returned handle keeps running
    // until the player chooses, which lets a test see whether a press was accepted.
    Engine::TaskHandle Win() {
        TheFloor().Floor = Runtime::Configuration->EndFloor;
        return TheGame().StartTask(TheGame().RunEndScreen->ShowAndWait(TheRun().Fighter));
    }

    // Reads the titles of one glossary column in display order, so tests can compare the order and
    // the split between columns.
    static std::vector<std::string> Titles(const Engine::RectTransform& column) {
        std::vector<std::string> titles;
        for (const auto* row : column.Owner().GetAllInChildren<UI::TooltipExplanationListItem>()) {
            titles.push_back(row->TitleText);
        }
        return titles;
    }

    std::unique_ptr<Playtest::Hands> Hand = Playtest::MakeMouseHands(Box);
};

TEST_F(RunScreensTest, TheWinScreenIsDeafDuringItsVideoAndCountsOneFloorOnExit) {
    const UI::RunEndScreen& screen = *TheGame().RunEndScreen;
    const Engine::TaskHandle wait = Win();
    ASSERT_TRUE(TheGame().VideoPlayer->IsActiveAndEnabled());
    // Submits the button directly rather than by mouse, so it is the screen itself that must
    // ignore it while the video plays.
    screen.ExitButton->OnSubmit();
    Box.RunFrames(5);
    Tap(EKey::Escape);
    EXPECT_FALSE(TheGame().VideoPlayer->IsActiveAndEnabled());
    EXPECT_FALSE(TheGame().PauseScreen->IsShown()) << "the key that skips does not also pause";
    EXPECT_FALSE(TheGame().IsGameOver);
    EXPECT_EQ(screen.DebtLevelLabel->Text(), "Debt level 1 is now open");
    EXPECT_TRUE(screen.PawItemNewDisplay->IsActiveInHierarchy());

    Box.RunSeconds(0.5);
    ASSERT_TRUE(Hand->Press(screen.ExitButton));
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(TheGame().IsGameOver && TheRun().HasExitedRun);
    // Exit was submitted twice, once during the video and once after it, but the floor rises by
    // one.
    EXPECT_EQ(TheFloor().Floor, Runtime::Configuration->EndFloor + 1);
}

TEST_F(RunScreensTest, ADailyWinAtAKnownDebtEarnsNothingAndCanGoOn) {
    SkipVideos();
    // Both values are set before Win, as the screen settles its rewards when shown. With level 1
    // already unlocked, there is no new debt level to announce.
    Runtime::ActiveSaveSettings->Mode = Gameplay::EGameMode::DailyChallenge;
    Progress().UnlockedDifficultyLevel = 1;
    const UI::RunEndScreen& screen = *TheGame().RunEndScreen;
    Win();
    EXPECT_FALSE(screen.PawItemDisplay->IsActiveAndEnabled() || screen.RewardItemDisplay->IsActiveAndEnabled());
    EXPECT_FALSE(screen.DebtLevelLabel->IsActiveAndEnabled());
    Box.RunSeconds(0.5);
    ASSERT_TRUE(Hand->Press(screen.StartButton));
    EXPECT_FALSE(TheGame().IsGameOver);
    EXPECT_EQ(TheGame().Map->NextMap->Floor, Runtime::Configuration->EndFloor + 1);
}

TEST_F(RunScreensTest, AVideoThatDoesNotOpenFinishesOnce) {
    UI::IntroVideoPlayer& player = *TheGame().VideoPlayer;
    int endings = 0;
    player.Owner().SetActive(true);
    player.PlayVideo(static_cast<Gameplay::EVideoType>(7));
    // Subscribing after PlayVideo means the ending is counted only if it is raised later than that
    // call; five frames leave room for an unwanted second one.
    player.OnFinished.Subscribe(&player, [&endings] { ++endings; });
    Box.RunFrames(5);
    EXPECT_EQ(endings, 1);
}

TEST_F(RunScreensTest, AWatchedVideoGivesBackTheThemeFromItsMiddleAndNoneLeavesTheMusicAlone) {
    UI::IntroVideoPlayer& player = *TheGame().VideoPlayer;
    Platforms::MusicPlayer& music = *Runtime::Instance->MusicPlayer;
    const Platforms::MusicSetting* theme = Runtime::Configuration->AudioSettings->MainTheme;
    const auto pieces = Engine::Content().All<Platforms::MusicSetting>();
    // Any piece but the theme will do, so that a change to the theme can be noticed. The content
    // must hold at least one such piece.
    const Platforms::MusicSetting* other = *std::ranges::find_if(pieces, [theme](const auto* m) { return m != theme; });
    music.PlayStandaloneMusic(other, true, 0.0f);
    Box.RunFrames(1);
    SkipVideos();
    // A skipped video must finish within StartTask itself and leave the current music playing.
    EXPECT_FALSE(TheGame().StartTask(player.PlayAndWait(Gameplay::EVideoType::OutroLose)).IsRunning());
    EXPECT_EQ(music.CurrentMusic(), other);

    Runtime::Settings->ActiveSettings.SkipIntroVideo = Platforms::OnOff::Off;
    const Engine::TaskHandle watched = TheGame().StartTask(player.PlayAndWait(Gameplay::EVideoType::OutroLose));
    Box.RunFrames(2);
    ASSERT_TRUE(player.IsActiveAndEnabled() && watched.IsRunning());
    player.Skip();
    Box.RunFrames(2);
    EXPECT_FALSE(watched.IsRunning() || player.IsActiveAndEnabled());
    ASSERT_EQ(music.CurrentMusic(), theme);
    const auto sources = Engine::FindAll<Engine::AudioSource>();
    // Finds the source that plays the theme's first layer. Its position of at least 20.5 s tells a
    // start in the middle from one at the beginning, as only a few frames have passed.
    const auto playing = std::ranges::find(sources, theme->Layers.at(0).Clip, &Engine::AudioSource::Clip);
    ASSERT_NE(playing, sources.end());
    EXPECT_GE((*playing)->PlaybackTime(), 20.5f);
}

TEST_F(RunScreensTest, GameOverRecordsTheRunAtOnceAndSumsItUp) {
    SkipVideos();
    // The starting items and perks would otherwise appear among the counts below.
    TheRun().Items.clear();
    TheRun().Perks.clear();
    Playtest::Give({"oar", "anchor", "oar", "oar", "smith_coupon", "smith_coupon"});
    // 3725 s is 3600 + 120 + 5, shown as "1h 2m 5s". The session time is cleared so that it adds
    // nothing to the saved time.
    TheRun().SavedRunTime = 3725.0;
    TheRun().CurrentSessionRunTime = 0.0;
    TheFloor().Floor = 6;
    const std::string unrecorded = Progress().ToJson();
    UI::GameOverScreen& screen = *TheGame().GameOverScreen;
    screen.Show();
    Box.RunSeconds(0.5);

    EXPECT_EQ(screen.TimeLabel->Text(), "1h 2m 5s");
    std::vector<int> counts;
    for (const auto* cell : screen.ItemList->Owner().GetAllInChildren<UI::ItemDisplay>()) {
        counts.push_back(cell->Count);
    }
    // The list shows two coupons, three oars and one anchor, so it follows neither the order in
    // which they were given nor the size of the counts.
    EXPECT_THAT(counts, ElementsAre(2, 3, 1));
    Tap(EKey::T);
    EXPECT_EQ(screen.CurrentDisplay, UI::EGameOverScreenDisplay::Stats);

    const std::string recorded = Progress().ToJson();
    EXPECT_NE(recorded, unrecorded);
    // Loading replaces the data in memory with what is on disk, so equal text proves the run was
    // already written.
    Runtime::Progress->LoadProgress();
    EXPECT_EQ(Progress().ToJson(), recorded) << "it is on disk before any button is pressed";
    // Registering the same run again must change nothing, or leaving the screen could count it
    // twice.
    Progress().RegisterRun();
    EXPECT_EQ(Progress().ToJson(), recorded);
}

TEST_F(RunScreensTest, TheLosingVideoSuitsTheDeathAndAWonRunEndsWithout) {
    // An empty Fighter leaves the choice to StartRun, FloorsPastTheEnd is added to the end floor,
    // and an empty Video means that none may play.
    struct Case {
        std::string_view Fighter;
        int FloorsPastTheEnd;
        bool InKeeperFight;
        std::string_view Video;
        std::string_view Title;
    };
    std::string played;
    // The chosen video is observed through the log line the player writes, so this test depends on
    // that line's wording.
    Engine::Log::OnMessage().Subscribe(this, [&played](const Engine::LogMessage& message) {
        if (message.Text.starts_with("Play Video: ")) {
            played = message.Text.substr(std::string_view("Play Video: ").size());
        }
    });
    const int end = Runtime::Configuration->EndFloor;
    // The keeper fight changes the losing video, except for the keeper himself, who gets none. One
    // floor past the end counts as won: no video and the other title, even in the keeper fight.
    for (const Case& death : {Case{"", -2, false, "OutroLose", "MainScene/GameOverScreen/Title"},
                              Case{"", -2, true, "KeeperOutroLose", "MainScene/GameOverScreen/Title"},
                              Case{"keeper", -2, true, "", "MainScene/GameOverScreen/Title"},
                              Case{"", 1, true, "", "MainScene/GameOverScreen/TitleWon"}}) {
        Playtest::StartRun(Box, death.Fighter);
        // Cleared after StartRun, so that a video announced while the run starts is not taken for
        // the losing one.
        played.clear();
        TheFloor().Floor = end + death.FloorsPastTheEnd;
        if (death.InKeeperFight) {
            TheFloor().CurrentMapTile()->RoomSetting = &Named<Gameplay::RoomSetting>("keeper_fight");
        }
        UI::GameOverScreen& screen = *TheGame().GameOverScreen;
        screen.Show();
        Box.RunFrames(2);
        EXPECT_EQ(played, death.Video) << death.Fighter << " on floor " << TheFloor().Floor;
        TheGame().VideoPlayer->Skip();
        Box.RunSeconds(0.5);
        EXPECT_EQ(screen.Title->Text(), Engine::Localization::Translate(std::string(death.Title)));
    }
    // The listener writes to a local string, so it must be gone before this function returns.
    Engine::Log::OnMessage().Unsubscribe(this);
}

TEST_F(RunScreensTest, TheKeysAloneLeaveAWonAndALostRun) {
    SkipVideos();
    // Shared by both screens: the arrow has to bring up a focus, and Return then submits whatever
    // holds it. No button is named, so this holds for the win screen and the game over screen
    // alike.
    const auto leaveByKeys = [this] {
        Box.RunSeconds(0.5);
        Tap(EKey::DownArrow);
        EXPECT_TRUE(Engine::EventSystem::Selected()) << "the focus shows";
        Tap(EKey::Return);
    };
    Win();
    leaveByKeys();
    EXPECT_TRUE(TheRun().HasExitedRun);

    Playtest::StartRun(Box);
    // Copied as a number, because the restart replaces the run it came from.
    const std::int32_t lostRun = TheRun().Seed;
    TheGame().GameOverScreen->Show();
    leaveByKeys();
    Box.RunFrames(3);
    ASSERT_TRUE(Gameplay::Game::Instance);
    EXPECT_NE(TheRun().Seed, lostRun) << "it starts again";
}

TEST_F(RunScreensTest, TheKeysAloneAnswerTheRestartQuestion) {
    const std::int32_t seed = TheRun().Seed;
    Tap(EKey::Escape);
    Box.RunSeconds(0.5);
    // Three steps down reach the restart button and, in the question, one step right reaches the
    // yes. Reordering the buttons on either screen changes these counts.
    for (const EKey key : {EKey::DownArrow, EKey::DownArrow, EKey::DownArrow, EKey::Return}) {
        Tap(key);
    }
    ASSERT_TRUE(Runtime::Instance->ConfirmationPopup->IsShown());
    for (const EKey key : {EKey::RightArrow, EKey::Return}) {
        Tap(key);
    }
    Box.RunFrames(3);
    EXPECT_NE(TheRun().Seed, seed);
}

TEST_F(RunScreensTest, RestartingFromThePauseScreenNeedsAYes) {
    // Holding the data keeps the old seed readable after the restart has replaced the game.
    const std::shared_ptr<Gameplay::GameData> run = TheGame().Data;
    // With a save present, a restart that merely resumed the run would bring back the same seed
    // and fail the last check.
    TheGame().SaveGame();
    Tap(EKey::Escape);
    const UI::PauseScreen& pause = *TheGame().PauseScreen;
    Box.RunSeconds(0.5);
    ASSERT_TRUE(Hand->Press(pause.RestartRun));
    Tap(EKey::Escape);
    EXPECT_FALSE(Runtime::Instance->ConfirmationPopup->IsShown());
    ASSERT_TRUE(pause.IsShown()) << "one press answers the question and no more";
    // The pause must still hold after the question is declined, so time stays stopped.
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    ASSERT_TRUE(Hand->Press(pause.RestartRun));
    Box.RunSeconds(0.5);
    ASSERT_TRUE(Hand->Press(Runtime::Instance->ConfirmationPopup->OkButton));
    Box.RunFrames(3);
    EXPECT_NE(TheRun().Seed, run->Seed);
}

TEST_F(RunScreensTest, AFullDiskDoesNotKeepThePlayerFromLeaving) {
    Tap(EKey::Escape);
    Box.RunSeconds(0.5);
    // Lives until the end of the test, so the save made on leaving already meets the full disk.
    const FullDisk full;
    ASSERT_TRUE(Hand->Press(TheGame().PauseScreen->ExitToMainMenuButton));
    EXPECT_EQ(Engine::Scenes::ActiveName(), "StartScene");
    // Asks for at least one error that names the slot file, and lets others accompany it.
    ExpectedErrors = ::testing::Contains(::testing::HasSubstr("Slot_"));
}

TEST_F(RunScreensTest, LeavingThroughThePauseScreenSavesOnTheMapButNotInARoom) {
    // Returns a reference looked up anew at each call, because resuming replaces the run and an
    // old reference would no longer belong to it.
    const auto coins = []() -> double& { return TheRun().Currencies[Runtime::Configuration->MainCurrency]; };
    const auto leaveAndResume = [this] {
        // A copy of the choices is taken before leaving and put back afterwards, so that the main
        // scene resumes this run without a walk through the title's menus.
        const auto choices = std::make_shared<Platforms::SaveSettings>(*Runtime::ActiveSaveSettings);
        Tap(EKey::Escape);
        Box.RunSeconds(0.5);
        ASSERT_TRUE(Hand->Press(TheGame().PauseScreen->ExitToMainMenuButton));
        EXPECT_EQ(Engine::Scenes::ActiveName(), "StartScene");
        Runtime::ActiveSaveSettings = choices;
        Box.OpenScene("MainScene");
        Box.RunSeconds(1.0);
    };
    // The subscription is owned by the runtime and is not removed here, so the counter is shared
    // with the listener instead of living on this function's stack.
    const auto canceled = std::make_shared<int>(0);
    UI::PauseScreen::OnEncounterCanceled.Subscribe(Runtime::Instance, [canceled](Gameplay::GameData&) { ++*canceled; });
    coins() = 111.0;
    leaveAndResume();
    EXPECT_EQ(coins(), 111.0);
    EXPECT_EQ(*canceled, 0);

    Playtest::EnterRoom(Box, EMapTileType::UpgradeSmith);
    // Leaving a room must not save: the 222 is lost and the 111 saved on the map returns. The
    // encounter is reported as cancelled once, yet the player resumes in the smith's room.
    coins() = 222.0;
    leaveAndResume();
    EXPECT_EQ(coins(), 111.0);
    EXPECT_EQ(*canceled, 1);
    EXPECT_TRUE(TheGame().UpgradeUI->IsActiveAndEnabled());
}

TEST_F(RunScreensTest, ASaveThatCannotBeDeletedDoesNotKeepARunFromEnding) {
    SkipVideos();
    Playtest::EnterRoom(Box, EMapTileType::Fight, {"clown"});
    // A folder with something in it defies deletion even where permissions do not.
    const std::filesystem::path save = Platforms::FileHandler::GetSavePath(TheRun().SaveSlot);
    // The file has to go first, since a directory cannot be created at a path that a file
    // occupies.
    std::filesystem::remove(save);
    std::filesystem::create_directories(save / "obstacle");
    // Only the health is set; the fight itself must notice the death and bring up the game over
    // screen within the 30 s.
    TheRun().Fighter->Health = 0.0;
    Box.RunSeconds(30.0);
    EXPECT_TRUE(TheGame().GameOverScreen->IsShown());
    ExpectedErrors = ElementsAre(::testing::HasSubstr("Could not delete"));
}

TEST_F(RunScreensTest, TheOverviewsTakeTurnsAndTheCombatOneGoesAlongTheStage) {
    Playtest::EnterRoom(Box, EMapTileType::Fight, {"clown", "ghost"});
    Box.RunSeconds(5.0);
    UI::ItemOverlayDisplay& machine = *TheGame().ClawMachineOverview;
    UI::CombatOverviewDisplay& combat = *TheGame().DungeonOverview;
    const Gameplay::Dungeon& stage = *TheGame().Dungeon;
    Tap(EKey::C);
    EXPECT_EQ(machine.Items->GetAllItems().size(), TheGame().ClawMachine->CurrentItems.size());
    ASSERT_TRUE(Hand->Pick(*machine.Items, 1));
    EXPECT_EQ(UI::ItemOverlayDisplay::HighlightedItem, machine.Items->Items[1]->Item);

    TheRun().Fighter->Block = 4.0;
    TheRun().Fighter->Strength = -2.0;
    Tap(EKey::V);
    EXPECT_FALSE(machine.IsShown());
    // The highlight is static and so outlives the overview; it must be cleared when the other
    // overview takes over.
    EXPECT_EQ(UI::ItemOverlayDisplay::HighlightedItem, nullptr);
    EXPECT_EQ(combat.EffectList->Owner().Children().size(), 2u) << "health and block, but no weakness";
    std::vector<const Gameplay::Combatant*> visited;
    // The selection begins on the fighter. Right wraps round to the last enemy, then goes to the
    // first and back to the fighter, and Left returns to the first enemy.
    for (const EKey key : {EKey::RightArrow, EKey::RightArrow, EKey::RightArrow, EKey::LeftArrow}) {
        Tap(key);
        visited.push_back(combat.GetSelectedCombatant());
    }
    EXPECT_THAT(visited, ElementsAre(stage.Enemies[1].Get(), stage.Enemies[0].Get(), stage.Fighter.Get(),
                                     stage.Enemies[0].Get()));

    Tap(EKey::Escape);
    EXPECT_FALSE(TheGame().IsPopupShown(true));
}

TEST_F(RunScreensTest, TheMachineOverviewTakesStockOverFramesOnlyAboveAHundredItems) {
    Playtest::EnterRoom(Box, EMapTileType::Fight);
    Box.RunSeconds(5.0);
    Gameplay::ClawMachine& machine = *TheGame().ClawMachine;
    UI::ItemOverlayDisplay& overview = *TheGame().ClawMachineOverview;
    // The two counts lie on either side of the limit. The machine is not emptied in between, so
    // the second pass adds a single item to the hundred.
    for (const std::size_t count : {100U, 101U}) {
        while (machine.CurrentItems.size() < count) {
            // Spreads the items over ten columns from -5.0 to 1.3: with 23 items present, 3 * 0.7
            // - 5 gives -2.9.
            const Engine::Vec2 place(static_cast<float>(machine.CurrentItems.size() % 10) * 0.7f - 5.0f, -1.0f);
            // Run to its end here, because the loop condition reads the new item count straight
            // away.
            Engine::RunSynchronously(machine.AddItemsAtPosition(&Named<PickupItemSetting>("oar"), 1, 0, false, place));
        }
        overview.Show(true);
        // Checked before any frame passes: at 101 the loading screen must be up at once, at 100 it
        // must not appear.
        EXPECT_EQ(overview.LoadingScreen->IsActiveSelf(), count > 100);
        // Closed and opened in mid-count, it must start over rather than count twice.
        Box.RunFrames(3);
        overview.Show(false);
        overview.Show(true);
        Box.RunFrames(15);
        EXPECT_FALSE(overview.LoadingScreen->IsActiveSelf());
        EXPECT_EQ(overview.Items->GetAllItems().size(), count);
        overview.Show(false);
    }
}

TEST_F(RunScreensTest, EveryRoomWithAClawMachineDressesThePanelsBesideIt) {
    using enum Gameplay::ERoomSpriteType;
    // Every room's template is checked in the content alone; one healing room is then entered to
    // see that the sprite reaches the panel.
    for (const Gameplay::RoomSetting* room : Engine::Content().All<Gameplay::RoomSetting>()) {
        if (room->IsCombat() || room->IsClawMachineRoom()) {
            EXPECT_TRUE(room->Template->GetRoomSprite(PerkBackground) && room->Template->GetRoomSprite(DeckBackground))
                << room->AssetName();
        }
    }
    Playtest::EnterRoom(Box, EMapTileType::Healing);
    EXPECT_EQ(TheGame().ClawMachine->DeckDisplay->Owner().Get<Engine::Image>()->Sprite(),
              TheGame().Dungeon->CurrentRoom->GetRoomSprite(DeckBackground));
}

TEST_F(RunScreensTest, AnUnansweredRestartCountdownSavesAndReturnsToTheTitle) {
    UI::AutomaticRestartPopup& popup = *TheGame().AutomaticRestartPopup;
    popup.Show(true);
    // Cancelling at 9 s leaves one second of the countdown. The further 2 s run past its end and
    // would show a countdown that had merely been hidden.
    Box.RunSeconds(9.0);
    ASSERT_TRUE(Playtest::Hands::For(Box)->Press(popup.CancelButton));
    Box.RunSeconds(2.0);
    EXPECT_FALSE(popup.IsShown());

    // A value set just before the countdown; finding it again after the scene is reopened proves
    // that the run was saved on the way out.
    TheRun().Fighter->Health = 7.0;
    popup.Show(true);
    Box.RunSeconds(10.5);
    EXPECT_FALSE(Gameplay::Game::Instance);
    Box.OpenScene("MainScene");
    Box.RunSeconds(1.0);
    EXPECT_EQ(TheRun().Fighter->Health, 7.0);
}

TEST_F(RunScreensTest, TheRestartCountdownReadsFromTenDownToNothing) {
    UI::AutomaticRestartPopup& popup = *TheGame().AutomaticRestartPopup;
    popup.Show(true);
    Box.RunFrames(1);
    // The waits add up to 0, 4.4 and 9.7 s. The 5.6 s left read "6" and the 0.3 s left read "0",
    // so the number is rounded to the nearest, neither up nor down.
    for (const auto& [seconds, shown] : {std::pair(0.0, "10"), std::pair(4.4, "6"), std::pair(5.3, "0")}) {
        Box.RunSeconds(seconds);
        EXPECT_EQ(popup.Text->Text(), fmt::format("Automatic restart in: {} seconds.", shown)) << seconds;
    }
}

TEST_F(RunScreensTest, AHoveredLinkExplainsItselfOnlyOnceThatIsSwitchedOn) {
    // Placed under a label of the map, so the text is part of an interface that is already on
    // screen.
    Engine::SceneObject& object = Engine::SceneObject::Create("Text", &TheGame().MapUI->FloorLabel->Owner());
    auto& label = object.Add<Engine::Label>();
    const auto& poison = Named<Gameplay::StatusEffectSetting>("poison");
    label.SetText(Gameplay::TextLinks::GenerateLink(poison));
    auto& links = object.Add<UI::HandleTextMouseOver>();
    const Gameplay::ToolTip& toolTip = *Runtime::Instance->MouseToolTip;
    const auto pointAt = [this](Engine::Vec2 point) {
        Engine::InputFeed::MoveMouse(point);
        Box.RunFrames(3);
    };
    pointAt(label.Transform().ScreenRect().Center());
    EXPECT_FALSE(toolTip.IsShown());
    links.SetEnabled(true);
    // Moves the pointer off the text first, so that coming back counts as entering the link after
    // the switch.
    pointAt(Engine::Vec2(5.0f));
    pointAt(label.Transform().ScreenRect().Center());
    EXPECT_TRUE(toolTip.IsShown());
    EXPECT_EQ(toolTip.Title->Text(), poison.Name.ToString());
    pointAt(Engine::Vec2(5.0f));
    EXPECT_FALSE(toolTip.IsShown());
}

TEST_F(RunScreensTest, TheGlossaryExplainsEachLinkOnceButEveryRelatedThing) {
    // A copy, so that the changes below do not reach the shared setting other tests read.
    PickupItemSetting kind = Named<PickupItemSetting>("tin_sword");
    kind.Cooldown = 2;
    kind.HasDropInCooldown = true;
    kind.RelatedStats = {&Named<Gameplay::StatSetting>("block")};
    UI::ItemDetailPopup& details = *Runtime::Instance->ItemDetails;
    UI::TooltipExplanationList& glossary = *details.TooltipExplanation;
    // Four rows fill the first column and further ones go to the second, which stays hidden while
    // there are none.
    glossary.ItemsPerList = 4;
    details.Init(kind.GenerateData(), true);
    Box.RunFrames(3);
    EXPECT_TRUE(details.UpgradedDisplay->IsActiveAndEnabled());
    EXPECT_FALSE(glossary.SecondList->Owner().IsActiveSelf());

    // The text is replaced after Init, so the glossary must follow the label. Poison is linked
    // twice but listed once, and the unknown "se:nothing" is left out. Block appears twice, once
    // for its link and once as a related stat, which makes six rows: four and two.
    details.ItemDisplay->DescriptionLabel->SetText(
        R"(<link="st:block">a</link> <link="se:poison">b</link> <link="se:poison">c</link> <link="se:nothing">d</link>)");
    Box.RunFrames(3);
    EXPECT_THAT(Titles(*glossary.FirstList), ElementsAre("Metal", "Upgradeable", "Cooldown", "Block"));
    EXPECT_THAT(Titles(*glossary.SecondList), ElementsAre("Poison", "Block"));

    Engine::InputFeed::Click({10.0f, 10.0f}, Engine::EMouseButton::Right);
    Box.RunFrames(3);
    EXPECT_FALSE(details.IsShown());
}

TEST_F(RunScreensTest, ACardListsItsPropertiesInOrderWithTheirCounters) {
    PickupItemSetting sword = Named<PickupItemSetting>("tin_sword");
    sword.Cooldown = 1;
    sword.HasDropInCooldown = true;
    PickupItemSetting endless = Named<PickupItemSetting>("tin_sword");
    // As a perk, the same sword shows neither its metal nor the upgrade icon, which leaves the
    // stack icon alone.
    endless.Type = Gameplay::EPickupItemType::Perk;
    endless.IsStackable = true;
    PickupItemSetting capped = endless;
    capped.HasStackLimit = true;
    capped.StackLimit = 3;
    const auto& sharpened = Named<Gameplay::ItemEffectSetting>("sharpened");
    const auto& shrunk = Named<Gameplay::ItemEffectSetting>("shrunk");
    const auto marked = sword.GenerateData();
    // The first argument is the effect's source. Two sources give sharpened a counter of 2, while
    // shrunk has one and shows 1.
    marked->AddEffect(this, sharpened.GenerateData());
    marked->AddEffect(&sword, sharpened.GenerateData());
    marked->AddEffect(this, shrunk.GenerateData());
    const std::string cooldown = Utils::LocaHelper::GetTranslation("Game/ItemProperties/Cooldown/Name");
    const std::string upgradeable = Utils::LocaHelper::GetTranslation("Game/ItemProperties/Upgradeable/Name");
    const std::string stackable = Utils::LocaHelper::GetTranslation("Game/ItemProperties/Stackable/Name");
    const struct {
        std::shared_ptr<Gameplay::PickupItemData> Item;
        std::vector<std::string> Icons;
    } cases[] = {
        {marked,
         {"Metal", cooldown + " 1", upgradeable, sharpened.Name.ToString() + " 2", shrunk.Name.ToString() + " 1"}},
        {endless.GenerateData(), {stackable + " ∞"}},
        {capped.GenerateData(), {stackable + " 3"}},
    };
    const UI::ItemPropertyListDisplay& list = *Runtime::Instance->ItemDetails->ItemDisplay->ItemPropertyList;
    for (const auto& [item, icons] : cases) {
        list.Init(*item);
        std::vector<std::string> shown;
        for (const auto* icon : list.ItemListParent->GetAllInChildren<UI::ItemPropertyDisplay>()) {
            // No frame runs between the cases, so icons of the previous item may still hang under
            // the parent, already marked as destroyed.
            if (icon->Owner().IsDestroyed()) {
                continue;
            }
            std::string title;
            std::string description;
            icon->GetTooltip(title, description);
            // The counter is added only where its label is active, so Metal and Upgradeable are
            // expected without a number.
            shown.push_back(icon->CounterLabel->Owner().IsActiveSelf() ? title + " " + icon->CounterLabel->Text()
                                                                       : title);
        }
        EXPECT_EQ(shown, icons) << item->Setting->Name.ToString();
    }
}

TEST_F(RunScreensTest, AnEnemysGlossaryExplainsWhatItDropsOnce) {
    Gameplay::EnemySetting enemy = Named<Gameplay::EnemySetting>("clown");
    Gameplay::EnemyAbility litter;
    litter.Ability.AddItem.Enabled = true;
    litter.Ability.AddItem.Item = &Named<PickupItemSetting>("fluff");
    // Both attacks drop the same item, so its row and that of its material must each appear once
    // despite the two mentions.
    enemy.Attacks = {{"First", {litter}}, {"Second", {litter}}};
    UI::ItemDetailPopup& details = *Runtime::Instance->ItemDetails;
    details.Init(&enemy, nullptr);
    Box.RunFrames(3);
    EXPECT_THAT(Titles(*details.TooltipExplanation->FirstList), ElementsAre("Fluff", "Cloth"));
    // The enemy's own name belongs in the second column even though the first holds just two rows.
    EXPECT_THAT(Titles(*details.TooltipExplanation->SecondList), ElementsAre(enemy.Name.ToString()));
}

}  // namespace
