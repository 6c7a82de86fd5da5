/*
 * Plays two whole fights through the bot, one that the fighter wins and one that it loses, and
 * checks what each leaves behind. Both start a run in a sandbox, enter a room with named enemies,
 * let the bot play until the dungeon reports the fight as over, and then wait for the screen that
 * follows.
 */
#include <gtest/gtest.h>

#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/map/map_types.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/harness/staging.h"
#include "ui/menus/game_over_screen.h"

namespace Gameplay {
namespace {

using Errors = std::vector<std::string>;

TEST(WholeFightTest, TheBotBeatsTheFirstEnemiesWithTheClaw) {
    Playtest::Sandbox sandbox;
    const Game& game = Playtest::StartRun(sandbox, "badger");
    Playtest::EnterRoom(sandbox, EMapTileType::Fight, {"shrimp", "crab"});
    Playtest::Bot(sandbox).PlayUntil([&game] { return game.Dungeon->IsFightOver(); });
    // The fight can be over before the popup is up, so the results are read only after this second
    // wait.
    sandbox.Await("the reward", [&game] { return game.InRewardPopup(); });

    EXPECT_TRUE(game.Dungeon->Enemies.empty());
    EXPECT_GT(game.Data->Fighter->Health, 0);
    EXPECT_EQ(Platforms::Runtime::Progress->ProgressData.GetEncounters(&Playtest::Named<EnemySetting>("crab")), 1);
    EXPECT_EQ(sandbox.Errors(), Errors{});
}

TEST(WholeFightTest, AFighterOutOfItsDepthDiesAndTheRunEnds) {
    Playtest::Sandbox sandbox;
    const Game& game = Playtest::StartRun(sandbox, "badger");
    Playtest::EnterRoom(sandbox, EMapTileType::Bossfight, {"bailiff", "shark"});
    Playtest::Bot(sandbox).PlayUntil([&game] { return game.Dungeon->IsFightOver(); });
    sandbox.Await("the end of the run", [&game] { return game.GameOverScreen->IsShown(); });

    EXPECT_EQ(game.Data->Fighter->Health, 0);
    // The dungeon lets go of its fighter on death, while the run's data keeps the fighter's
    // record, which is where the health above is read.
    EXPECT_FALSE(game.Dungeon->Fighter);
    EXPECT_EQ(sandbox.Errors(), Errors{});
}

}  // namespace
}  // namespace Gameplay
