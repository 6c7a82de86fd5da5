#include <csignal>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "platforms/handlers/platform_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "support/full_disk.h"
#include "support/scene_test.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;
using ::testing::AnyOf;
using ::testing::ElementsAre;

class Mishaps : public SceneTest {
protected:
    /// Saves the run and the progress, both marked with `mark`.
    static void Save(int mark) {
        TheRun().Seed = mark;
        Runtime::Progress->ProgressData.SlotJackpot = mark;
        TheGame().SaveGame();
        Runtime::Progress->SaveProgress();
    }

    static int SavedRunMark() {
        GameData loaded;
        Runtime::PlatformHandler->LoadGame(TheRun().SaveSlot, loaded);
        return loaded.Seed;
    }

    static double SavedProgressMark() { return Runtime::PlatformHandler->LoadProgress().value().SlotJackpot; }

    /// Has another process save two states in turn, and kills it so long after it has begun.
    static void KillWhileSaving(int microseconds) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            raise(SIGSTOP);
            for (int mark = 1;; mark = 3 - mark) {
                Save(mark);
            }
        }
        waitpid(saver, nullptr, WUNTRACED);
        kill(saver, SIGCONT);
        usleep(microseconds);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }
};

TEST_F(Mishaps, AGameKilledWhileSavingLeavesTheOldStateOrTheNew) {
    constexpr int kKills = 50;
    Save(1);
    Engine::Random chance(1);
    std::set<int> seen;
    // On a slow disk it takes longer waits before any save is finished.
    for (int kills = 0; kills < kKills || (seen.size() < 2 && kills < 10 * kKills); ++kills) {
        KillWhileSaving(chance.Next(1'000 * (kills + 1)));
        seen.insert(SavedRunMark());
        ASSERT_THAT(SavedProgressMark(), AnyOf(1.0, 2.0));
    }
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(Mishaps, AFullDiskIsLoggedAndPlayGoesOn) {
    Save(7);
    int rooms = 0;
    Game::OnEncounterEnded.Subscribe(&rooms, [&rooms](const GameData&, bool) { ++rooms; });
    {
        const FullDisk full;
        Playtest::Bot(Box).PlayUntil([&rooms] { return rooms == 2; });
    }
    Game::OnEncounterEnded.Unsubscribe(&rooms);
    EXPECT_EQ(SavedRunMark(), 7);
    EXPECT_EQ(SavedProgressMark(), 7.0);
    ExpectedErrors = ::testing::Contains(::testing::HasSubstr("Slot_1.save"));
}

}  // namespace
}  // namespace Gameplay
