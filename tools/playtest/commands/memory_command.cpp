#include <fstream>

#include <unistd.h>

#include "engine/scene/scenes.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/map/map_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/commands/commands.h"
#include "playtest/harness/staging.h"
#include "playtest/harness/workers.h"

namespace Playtest {
namespace {

constexpr int kEarlyFloor = 5;
constexpr int kLateFloor = 40;
constexpr double kAllowedGrowth = 1.1;
constexpr double kTitleSeconds = 60.0;

double ResidentMegabytes() {
    double totalPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// No honest run gets that deep, so the fighter cannot die and enemies are no sturdier than on the first floors.
void RigFights(const Gameplay::Game& game) {
    constexpr double kPlenty = 1e9;
    constexpr double kSturdiestEnemy = 40.0;
    game.Data->Fighter->Health = game.Data->Fighter->MaxHealth = kPlenty;
    for (const Engine::Ref<Gameplay::Enemy>& enemy : game.Dungeon->Enemies) {
        enemy->Data->Health = std::min(enemy->Data->Health, kSturdiestEnemy);
        enemy->Data->Block = std::min(enemy->Data->Block, kSturdiestEnemy);
    }
}

bool Measure(Options options, int seed) {
    options.EndlessTo = kLateFloor + 1;
    Sandbox sandbox(options, seed);
    // Through the boot and the splash clip, as the game starts, so that floor 5 finds what a player's game has
    // loaded by then: the video decoder above all, which the splash loads and which stays for good.
    sandbox.Launch();
    sandbox.Await("the title", [] { return Engine::Scenes::ActiveName() == "StartScene"; }, kTitleSeconds);
    const Gameplay::Game& game = StartRun(sandbox);
    sandbox.OnFrame.Subscribe(&sandbox, [&game] { RigFights(game); });
    const auto residentAfter = [&](int floor) {
        Bot(sandbox).PlayUntil([&] { return game.Data->MapData->Floor > floor; });
        return ResidentMegabytes();
    };
    const double early = residentAfter(kEarlyFloor);
    const double late = residentAfter(kLateFloor);
    JsonLine().Number("seed", seed).Number("floor_5_mb", early).Number("floor_40_mb", late).Print();
    return late <= early * kAllowedGrowth && sandbox.Errors().empty();
}

}  // namespace

bool MemoryCommand(const Options& options) {
    return RunSeeds(options, [&options](int seed) { return Measure(options, seed); });
}

}  // namespace Playtest
