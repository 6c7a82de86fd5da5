/*
 * Lets a bot play the start of a run in a seeded sandbox and condenses the outcome into one line
 * of text. Comparing these lines shows whether the seed alone decides the course of a run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "playtest/bot/bot.h"
#include "playtest/harness/staging.h"
#include "ui/menus/game_over_screen.h"

namespace Gameplay {
namespace {

constexpr int kRooms = 4;

/// Where the bot stands after the first rooms of a run, and with what: anything that chance or timing decides.
std::string PlayFirstRooms(int seed) {
    Playtest::Sandbox sandbox({}, seed);
    const Game& game = Playtest::StartRun(sandbox, "badger");
    int rooms = 0;
    // The event is static and outlives this function, so the handler that refers to the local
    // counter has to be removed before returning. The counter's address serves as the subscriber's
    // key.
    Game::OnEncounterEnded.Subscribe(&rooms, [&rooms](const GameData&, bool) { ++rooms; });
    // The fourth encounter alone does not end play: the map must also be waiting for a choice,
    // which gives a settled state to print. A lost run ends it early.
    Playtest::Bot(sandbox).PlayUntil(
        [&] { return (rooms >= kRooms && game.Map->IsChoosing()) || game.GameOverScreen->IsShown(); });
    Game::OnEncounterEnded.Unsubscribe(&rooms);
    EXPECT_THAT(sandbox.Errors(), ::testing::IsEmpty());

    const GameData& run = *game.Data;
    // The elapsed time is included, so runs that differ only in timing also count as different.
    std::string print = fmt::format("floor {} at {},{} health {} after {} seconds; deck", run.MapData->Floor,
                                    run.MapData->CurrentMapPosition.x, run.MapData->CurrentMapPosition.y,
                                    run.Fighter->Health, sandbox.Seconds());
    for (const std::shared_ptr<PickupItemData>& item : run.Items) {
        print += " " + item->Setting->PersistentId;
    }
    for (const auto& [currency, amount] : run.Currencies) {
        print += fmt::format(" {}", amount);
    }
    return print;
}

TEST(SeededRun, OneSeedPlaysTheSameRoomsTwiceAndAnotherDoesNot) {
    const std::string first = PlayFirstRooms(11);
    EXPECT_EQ(PlayFirstRooms(11), first);
    EXPECT_NE(PlayFirstRooms(12), first);
}

}  // namespace
}  // namespace Gameplay
