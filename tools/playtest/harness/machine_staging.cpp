/*
 * Stages claw machine scenes within a fight by editing the run's data and starting the machine's
 * own tasks. The helpers reach the game through `Game::Instance`, so a run must be under way, and
 * `StartSparring` has to bring up the machine before the others can use it. Flooding and pouring
 * pass their task to `RunAndSettle` and come back when the box is quiet. The enemy's grab is only
 * started, and the caller runs the frames.
 */
#include "playtest/harness/machine_staging.h"

#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "playtest/harness/staging.h"

namespace Playtest {
namespace {

using Gameplay::ClawMachine;
using Gameplay::Game;

constexpr double kSparringHealth = 9000.0;
constexpr double kSettlingSeconds = 2.0;

// Nothing moves unless the sandbox runs frames, so the task is started first and then awaited. It
// gets 120 s of play instead of the usual 30 before `StuckError`, and two more seconds (120
// frames) follow for whatever is still moving.
void RunAndSettle(Sandbox& sandbox, Engine::Task task) {
    const Engine::TaskHandle running = Game::Instance->ClawMachine->StartTask(std::move(task));
    sandbox.Await("the machine", [&running] { return !running.IsRunning(); }, 120.0);
    sandbox.RunSeconds(kSettlingSeconds);
}

}  // namespace

ClawMachine& StartSparring(Sandbox& sandbox, const std::vector<std::string>& claws) {
    const Game& game = *Game::Instance;
    // Replaced while still on the map, so the fight starts from this list in the given order. A
    // name given twice yields two separate claws.
    game.Data->Claws.clear();
    for (const std::string& claw : claws) {
        game.Data->Claws.push_back(Named<Gameplay::ClawSetting>(claw).GenerateData());
    }
    EnterRoom(sandbox, Gameplay::EMapTileType::Fight, {"crab"});
    sandbox.Await("the claw", [&game] { return game.ClawMachine->ClawMovementAllowed(); });
    // The enemy exists only once the room is entered, so this has to follow the wait. Both health
    // and its maximum are raised, and index 0 is enough because the room was asked for a single
    // crab.
    for (Gameplay::CombatantData* side :
         {static_cast<Gameplay::CombatantData*>(game.Data->Fighter.get()), game.Dungeon->Enemies.at(0)->Data.get()}) {
        side->Health = side->MaxHealth = kSparringHealth;
    }
    return *game.ClawMachine;
}

void Flood(Sandbox& sandbox, std::string_view liquid, float level) {
    Gameplay::WaterLevel& water = *Game::Instance->ClawMachine->ClawMachineBox->WaterLevel;
    // The kind of liquid is settled at once; only the change of level takes frames.
    Engine::RunSynchronously(water.ChangeLiquid(&Named<Gameplay::LiquidSetting>(liquid)));
    RunAndSettle(sandbox, water.ChangeWaterLevel(nullptr, level, Engine::Random::Shared()));
}

void PourIn(Sandbox& sandbox, const std::vector<std::string>& items) {
    Gameplay::ItemList poured;
    for (const std::string& name : items) {
        poured.push_back(Named<Gameplay::PickupItemSetting>(name).GenerateData());
    }
    RunAndSettle(sandbox, Game::Instance->ClawMachine->SpawnItems(poured, 0.0f, false));
}

Engine::TaskHandle StartEnemyGrab(std::string_view claw) {
    ClawMachine& machine = *Game::Instance->ClawMachine;
    for (const Gameplay::Claw* own : machine.UpcomingClawList) {
        own->Owner().SetActive(false);
    }
    // Returns as soon as the grab is started. The caller decides how many frames to run, as the
    // tour does to catch the claw in mid-grab.
    return machine.StartTask(machine.UseEnemyClaw(Game::Instance->Dungeon->Enemies.at(0),
                                                  &Named<Gameplay::ClawSetting>(claw), Engine::Random::Shared()));
}

}  // namespace Playtest
