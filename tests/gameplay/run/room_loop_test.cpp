/*
 * Follows the room loop in the real scene, from entering a room through its reward or the
 * fighter's death back to the map, and through leaving and resuming a run in between. The bot does
 * the playing, and the fixture weakens the enemies where the outcome of a fight is not the point.
 * Tests that resume a run reopen the scene on the same save slot, so what they find afterwards
 * comes from the save and not from memory.
 */
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/hands/hands.h"
#include "support/scene_test.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/automatic_restart_popup.h"
#include "ui/popups/run_end_screen.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/widgets/exposed_button.h"

namespace {

using namespace Gameplay;
using Platforms::Runtime;
using Playtest::EnterRoom;

class RoomLoop : public SceneTest {
protected:
    /// Has the bot play, against enemies that fall to the first hit.
    void WinUntil(const std::function<bool()>& done) {
        // Runs on every frame, so enemies that appear later are weakened too. Taking the minimum
        // leaves an enemy at 0 health as it is, where setting 1 would bring it back. The
        // subscription is removed afterwards, and fights played by the bot alone keep their full
        // strength.
        Box.OnFrame.Subscribe(this, [] {
            for (const Engine::Ref<Enemy>& enemy : TheGame().Dungeon->Enemies) {
                enemy->Data->Health = std::min(enemy->Data->Health, 1.0);
                enemy->Data->Block = 0.0;
            }
        });
        Playtest::Bot(Box).PlayUntil(done);
        Box.OnFrame.Unsubscribe(this);
    }

    static bool IsOnMap() { return TheGame().Map->IsChoosing(); }
    static bool HasSave() { return Runtime::PlatformHandler->HasSave(TheRun().SaveSlot); }

    // Stops as soon as the popup is up, before anything is taken. The offer is returned as
    // settings, which can be compared across a reopened scene.
    std::vector<const PickupItemSetting*> WinAndReadOffer() {
        WinUntil([] { return TheGame().InRewardPopup(); });
        std::vector<const PickupItemSetting*> offer;
        std::ranges::transform(Engine::FindFirst<UI::ItemRewardSelectionTab>()->Items, std::back_inserter(offer),
                               &PickupItemData::Setting);
        return offer;
    }

    /// Leaves the scene without saving, and comes back to the same slot.
    void Reopen() {
        Box.OpenScene("MainScene");
        Box.RunSeconds(1.0);
    }

    /// Leaves through the pause screen, as a player does, and continues the run from the title.
    void LeaveAndResume() {
        // The copy is taken before leaving and put back in the title scene, so Reopen continues
        // with the choices of this run.
        const auto choices = std::make_shared<Platforms::SaveSettings>(*Runtime::ActiveSaveSettings);
        Tap(Engine::EKey::Escape);
        Box.RunSeconds(0.5);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(Playtest::Hands::For(Box)->Press(TheGame().PauseScreen->ExitToMainMenuButton));
        ASSERT_EQ(Engine::Scenes::ActiveName(), "StartScene");
        Runtime::ActiveSaveSettings = choices;
        Reopen();
    }

    // Returns the floor's own tile and not a copy. The floor must have an exit, as the result of
    // the search is used unchecked.
    static MapTileData& FirstExit() {
        return *std::ranges::find(TheFloor().Map, EMapTileType::Exit, &MapTileData::Type);
    }
};

TEST_F(RoomLoop, AWonFightPaysOneItemAndReturnsToTheMap) {
    const std::size_t deckSize = TheRun().Items.size();
    EnterRoom(Box, EMapTileType::Fight);
    EXPECT_EQ(WinAndReadOffer().size(), 3U);

    // Both keys would open an overview outside the popup. The reward has to stay up and the time
    // stopped after each.
    for (const Engine::EKey key : {Engine::EKey::C, Engine::EKey::V}) {
        Tap(key);
        EXPECT_TRUE(TheGame().InRewardPopup());
    }
    EXPECT_FALSE(TheGame().ClawMachineOverview->IsShown()) << "an overview must not throw the reward away";
    EXPECT_FALSE(TheGame().DungeonOverview->IsShown());
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    WinUntil(IsOnMap);
    // The bot takes one item on its way to the map, which is the one more in the deck.
    EXPECT_EQ(TheRun().Items.size(), deckSize + 1);
    EXPECT_TRUE(TheFloor().CurrentMapTile()->Completed);
    EXPECT_GT(TheRun().Statistics.GetStat(EStatisticType::EnemiesKilled, EStatisticScope::Floor), 0.0);
}

TEST_F(RoomLoop, ARunLeftInARoomResumesThereWithTheSameOffer) {
    EnterRoom(Box, EMapTileType::Fight);
    const auto offer = WinAndReadOffer();
    Reopen();
    EXPECT_FALSE(IsOnMap());
    // The enemies are back after reopening, so the fight has to be won a second time before the
    // offers can be compared.
    EXPECT_FALSE(TheGame().Dungeon->Enemies.empty());
    EXPECT_EQ(WinAndReadOffer(), offer);
}

TEST_F(RoomLoop, ARunLeftAfterTheFighterFellIsOverAndNotResumed) {
    EnterRoom(Box, EMapTileType::Fight);
    Box.RunSeconds(3.0);
    // The seed tells the runs apart: a different one afterwards means that a new run has begun.
    const std::int32_t seed = TheRun().Seed;
    // Left in the moment between the fall and the room loop's own deletion of the save.
    TheRun().Fighter->Health = 0.0;
    LeaveAndResume();
    EXPECT_TRUE(IsOnMap());
    EXPECT_NE(TheRun().Seed, seed);
    EXPECT_GT(TheRun().Fighter->Health, 0.0);
}

TEST_F(RoomLoop, ARunLeftOnAnExitResumesOnTheFloorBelow) {
    TheFloor().SetCurrenTile(FirstExit());
    // Copied before reopening, because the current floor is then replaced by the one below.
    const std::vector<std::string> bosses = FirstExit().NextMapData->SpawnedBosses;
    TheGame().SaveGame();
    Reopen();
    EXPECT_TRUE(IsOnMap());
    EXPECT_EQ(TheFloor().Floor, 2);
    EXPECT_EQ(TheRun().FoughtBosses, bosses);
}

TEST_F(RoomLoop, AnUnreadableSaveIsKeptAsideAndAFreshRunStarts) {
    TheGame().SaveGame();
    const std::filesystem::path saves = Engine::Application::DataFolder() / "Saves";
    // Cutting the file to 100 bytes makes it unreadable and also marks it. The file found at the
    // end has the same size, so the broken save was moved and neither deleted nor overwritten.
    std::filesystem::resize_file(saves / "Slot_1.save", 100);
    ExpectedErrors = ::testing::ElementsAre(::testing::StartsWith("Could not load the run in slot 1"));
    Reopen();
    EXPECT_TRUE(IsOnMap());
    EXPECT_FALSE(HasSave());
    EXPECT_EQ(std::filesystem::directory_iterator(saves)->file_size(), 100U);
}

TEST_F(RoomLoop, ItemsCaughtInAHealingRoomAreUsedBeforeItEnds) {
    // The room is a copy, so filling it with 30 potions does not change the shared setting.
    RoomSetting room = Playtest::Named<RoomSetting>("first_aid");
    room.ClawMachineItems = {{.Item = Runtime::Configuration->HealingPotion, .Amount = 30}};
    TheRun().Fighter->Health = 10.0;
    EnterRoom(Box, room);
    WinUntil(IsOnMap);
    const double healed = TheRun().Fighter->Health;
    EXPECT_GT(healed, 10.0);
    // Three more seconds must not heal any further, since every caught potion has to be used
    // before the map opens.
    Box.RunSeconds(3.0);
    EXPECT_EQ(TheRun().Fighter->Health, healed);
}

TEST_F(RoomLoop, ChestsCaughtInAMysteryRoomAreOffered) {
    RoomSetting room = Playtest::Named<RoomSetting>("lucky_dip");
    room.ClawMachineItems = {{.Item = Runtime::Configuration->MysteryChest, .Amount = 30}};
    // One entry in the claw order leaves a single turn, which can still catch more than one chest.
    room.ClawOrder.resize(1);
    EnterRoom(Box, room);
    EXPECT_THAT(WinAndReadOffer().size(), ::testing::AllOf(::testing::Ge(1U), ::testing::Le(3U)));
}

TEST_F(RoomLoop, DeathDeletesTheSaveAndShowsTheEnd) {
    TheRun().Fighter->Health = 1.0;
    // With no items and 1 health the fighter cannot hold out against two enemies at full strength.
    TheRun().Items.clear();
    EnterRoom(Box, EMapTileType::Fight, {"crab", "shrimp"});
    // Entering the room has written a save, so its absence at the end is due to the death.
    EXPECT_TRUE(HasSave());
    Playtest::Bot(Box).PlayUntil([] { return TheGame().GameOverScreen->IsShown(); });
    EXPECT_FALSE(HasSave());
}

TEST_F(RoomLoop, AStampCopiesADeckItemAfterAFightButNothingFromAnEmptyDeck) {
    Playtest::Give({"rubber_stamp"});
    TheRun().Perks.back()->PerkCount = 3;  // Each copy adds its chance: three of them never miss.
    const std::size_t deckSize = TheRun().Items.size();
    EnterRoom(Box, EMapTileType::Fight, {"crab"});
    WinAndReadOffer();
    // The reward has not been taken yet, so the additional item is the stamp's copy.
    EXPECT_EQ(TheRun().Items.size(), deckSize + 1);

    WinUntil(IsOnMap);
    TheRun().Fighter->Health = 1.0;
    // The second fight is lost with an empty deck, where there is nothing to copy.
    TheRun().Items.clear();
    EnterRoom(Box, EMapTileType::Fight, {"crab", "shrimp"});
    Playtest::Bot(Box).PlayUntil([] { return TheGame().GameOverScreen->IsShown(); });
    EXPECT_TRUE(TheRun().Items.empty());
}

TEST_F(RoomLoop, TheLastBossHealsAndOffersTheEnd) {
    // The floor is set before the room is entered, so that this boss counts as the last one.
    TheFloor().Floor = Runtime::Configuration->EndFloor;
    EnterRoom(Box, EMapTileType::Bossfight, {"crab"});
    TheRun().Fighter->Health = 40.0;
    // The first stop is the end screen, where the health is already full. From there the bot goes
    // on to the game over screen, and the run is marked as exited.
    WinUntil([] { return TheGame().RunEndScreen->IsShown(); });
    EXPECT_EQ(TheRun().Fighter->Health, TheRun().Fighter->MaxHealth);
    WinUntil([] { return TheGame().GameOverScreen->IsShown(); });
    EXPECT_TRUE(TheRun().HasExitedRun);
    EXPECT_FALSE(HasSave());
}

TEST_F(RoomLoop, TheKeepersDoorLeadsStraightIntoHisFight) {
    Playtest::Give({"door_wheel", "door_crank", "door_fuse"});
    EnterRoom(Box, EMapTileType::KeeperLair);
    // Reaching the map also ends the wait, so a door that leads nowhere fails the check below
    // instead of keeping the bot playing.
    WinUntil([] { return IsOnMap() || !TheGame().Dungeon->Enemies.empty(); });
    EXPECT_EQ(Game::GetCurrentRoom(), Runtime::Configuration->KeeperBossfightRoom);
}

TEST_F(RoomLoop, TheIdleCheckOffersARestartAfterThreeMinutesWithoutInput) {
    const auto idleUntil = [](double seconds) {
        // The clock moves on by the seconds given and no frames are run. The two calls add up to
        // 181 seconds, just past the limit of 180.
        Engine::Time::BeginFrame(seconds);
        TheGame().HandleAutomaticRestart();
        return TheGame().AutomaticRestartPopup->IsShown();
    };
    EXPECT_FALSE(idleUntil(170.0));
    EXPECT_TRUE(idleUntil(11.0));
}

}  // namespace
