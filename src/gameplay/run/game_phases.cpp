/*
 * Plays a room by running its parts as coroutine tasks. StartPhaseLoops starts the tasks the room
 * calls for, and a finished flag per loop tells when that part is done. In a fight the claw
 * machine plays its rounds during the player's turn and then waits while the enemies attack. A
 * fight can end during a wait, so both loops ask EarlyExitIfFightOver again after waiting and wind
 * down through it.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tasks/task.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/map_tile_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/hud/collected_item_display.h"
#include "ui/hud/stage_change_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/secret_boss_door_ui.h"
#include "ui/services/upgrade_ui.h"
#include "utils/loca_helper.h"

namespace Gameplay {

// The claw machine's loop and the dungeon's loop run side by side, and hand the turn over through `IsEnemyTurn`.

namespace {

using Platforms::Runtime;

constexpr float kWaterDrainedEachTurn = 0.35f;

Engine::Task AnnounceTurn(const Platforms::SoundEffectSetting* sound, const char* term) {
    Platforms::AudioSystem::PlaySoundEffect(sound);
    co_await Game::Instance->StageChange->ShowAndHide(Utils::LocaHelper::GetTranslation(term));
}

}  // namespace

// Parts the room lacks count as finished from the start. The flags are set before a task starts,
// because a loop that ends at once would otherwise have its flag overwritten.
void Game::StartPhaseLoops(RoomPhases phases) {
    _clawMachineLoopFinished = !phases.HasClawMachine;
    _dungeonLoopFinished = !phases.HasClawMachine;
    _shopLoopFinished = !phases.HasShop;
    _gamblingLoopFinished = !phases.HasGambling;
    _tumblerLoopFinished = !phases.HasTumbler;
    if (phases.HasClawMachine) {
        _phaseLoops.push_back(StartTask(ClawMachineLoop()));
        _phaseLoops.push_back(StartTask(DungeonLoop()));
    }
    if (phases.HasShop) {
        _phaseLoops.push_back(StartTask(ShopLoop()));
    }
    if (phases.HasGambling) {
        _phaseLoops.push_back(StartTask(GamblingLoop(GetCurrentRoom()->GamblingMachineType)));
    }
    if (phases.HasTumbler) {
        _phaseLoops.push_back(StartTask(TumblerLoop()));
    }
}

// More than a question: once the fight is over it also ends the enemy turn, marks the dungeon loop
// finished and cancels the claw turn. Both loops may call it again after the end, so its effects
// must bear repeating.
bool Game::EarlyExitIfFightOver() {
    if (!Dungeon->HasFinishedRoom()) {
        return false;
    }
    IsEnemyTurn = false;
    _dungeonLoopFinished = true;
    ClawMachine->CancelTurn();
    Engine::Log::Info("Dungeon Loop Early Exit");
    return true;
}

Engine::Task Game::ClawMachineLoop() {
    IsEnemyTurn = false;
    Engine::Log::Info("Claw Machine Loop Started");
    // The first turn drains nothing, even if the box already holds water.
    bool hadWater = false;
    while (!EarlyExitIfFightOver()) {
        // The exit test keeps the machine from waiting for a turn that a finished fight will not
        // hand back.
        while (IsEnemyTurn && !EarlyExitIfFightOver()) {
            co_await Engine::NextFrame();
        }
        co_await SettleWater(hadWater);
        if (EarlyExitIfFightOver()) {
            break;
        }
        co_await PlayClawTurn();
        // If the fight ended during the turn, the check at the top of the loop clears this again.
        IsEnemyTurn = true;
        // Measured before the enemies act and used after them, when the next turn settles the
        // water.
        hadWater = ClawMachine->ClawMachineBox->WaterLevel->GetWaterLevel() >= WaterLevel::kEmptyLevel;
    }
    Engine::Log::Info("Claw Machine Loop Ended");
    _clawMachineLoopFinished = true;
}

// Drains first and tops up second. In the other order the drain could take the level back below
// the minimum that a combat room keeps up.
Engine::Task Game::SettleWater(bool hadWater) {
    const Engine::Ref<WaterLevel> water = ClawMachine->ClawMachineBox->WaterLevel;
    if (hadWater) {
        co_await water->DrainWater(kWaterDrainedEachTurn);
    }
    if (GetCurrentRoom()->IsCombat() && water->GetWaterLevel() < Data->MinimumWaterLevel) {
        co_await water->ChangeWaterLevel(Dungeon->Fighter, Data->MinimumWaterLevel, _randomGenerator);
    }
}

Engine::Task Game::PlayClawTurn() {
    const double startTime = Engine::Time::RealNow();
    ClawMachine->DeckDisplay->RefreshItems(Data->Items);
    co_await ClawMachine->StartTurn();
    co_await Dungeon->ClawMachineFilled();
    while (!EarlyExitIfFightOver()) {
        co_await ClawMachine->CollectItems();
        if (EarlyExitIfFightOver()) {
            break;
        }
        ClawMachine->IncreaseRoundCount();
        // Not awaited, so the claw disappears while the next round or the end of the turn goes on.
        StartTask(ClawMachine->DespawnClaw());
        if (ClawMachine->IsTurnOver()) {
            break;
        }
    }
    // Both ways out of the rounds lead here, so a turn cut short is closed and timed like a full
    // one. The time is recorded before the turn's scope ends.
    co_await ClawMachine->EndTurn();
    Data->Statistics.SetStat(EStatisticType::TotalTimeInSeconds, Engine::Time::RealNow() - startTime);
    Data->Statistics.EndScope(EStatisticScope::Turn);
}

Engine::Task Game::DungeonLoop() {
    Engine::Log::Info("Dungeon Loop Started");
    co_await (GetCurrentRoom()->IsCombat() ? PlayFight() : FrameRewardTurns());
    Engine::Log::Info("Dungeon Loop Ended");
    // Releases a claw machine loop that is still waiting for its turn.
    IsEnemyTurn = false;
    _dungeonLoopFinished = true;
}

Engine::Task Game::PlayFight() {
    const Platforms::AudioSettings& sounds = *Runtime::Configuration->AudioSettings;
    do {
        co_await AnnounceTurn(sounds.PlayerTurnSound, "MainScene/StageChange/PlayerTurn");
        // Set after the announcement, so from the second turn on the machine stays still until the
        // announcement is over.
        IsEnemyTurn = false;
        co_await Dungeon->PlayerTurnStart();
        // The machine handing over is not enough: items still on display as collected keep the
        // player's turn open. A finished room ends the wait in either case.
        while (!Dungeon->HasFinishedRoom() && (!IsEnemyTurn || ClawMachine->CollectedItemDisplay->HasItemsLeft())) {
            co_await Engine::NextFrame();
        }
        // This check is repeated after each wait below, so that a fight won in the meantime brings
        // no further announcement or enemy attack.
        if (EarlyExitIfFightOver()) {
            co_return;
        }
        co_await Dungeon->PlayerTurnEnd();
        if (EarlyExitIfFightOver()) {
            co_return;
        }
        co_await Engine::Seconds(Runtime::Configuration->CombatDelay);
        if (EarlyExitIfFightOver()) {
            co_return;
        }
        co_await AnnounceTurn(sounds.EnemyTurnSound, "MainScene/StageChange/EnemyTurn");
        co_await Dungeon->EnemyAttack();
    } while (!Dungeon->HasFinishedRoom());
}

/// A reward room has no enemies, but the player's turn still starts and ends, so that its items are used.
Engine::Task Game::FrameRewardTurns() {
    do {
        co_await Dungeon->PlayerTurnStart();
        while (!IsEnemyTurn && !EarlyExitIfFightOver()) {
            co_await Engine::NextFrame();
        }
        co_await Dungeon->PlayerTurnEnd();
    } while (!EarlyExitIfFightOver());
}

// Waits for the one screen that belongs to the tile. Other tile types go straight to the flag, so
// the loop still counts as finished.
Engine::Task Game::ShopLoop() {
    switch (CurrentTile().Type) {
        case EMapTileType::Shredder:
            co_await RecycleUI->ShowAndWait();
            break;
        case EMapTileType::FortuneTeller:
            co_await FortuneTellerUI->ShowAndWait();
            break;
        case EMapTileType::UpgradeSmith:
            co_await UpgradeUI->ShowAndWait();
            break;
        case EMapTileType::Alchemist:
            co_await AlchemistUI->ShowAndWait();
            break;
        case EMapTileType::KeeperLair:
            co_await SecretBossDoorUI->ShowAndWait();
            break;
        default:
            break;
    }
    _shopLoopFinished = true;
}

Engine::Task Game::GamblingLoop(EGamblingMachineType machine) {
    switch (machine) {
        case EGamblingMachineType::SlotMachine:
            co_await SlotMachine->SlotMachineLoop();
            break;
        case EGamblingMachineType::LuckyWheel:
            co_await LuckyWheel->LuckyWheelLoop();
            break;
        case EGamblingMachineType::Pachinko:
            co_await PachinkoMachine->PachinkoLoop();
            break;
    }
    _gamblingLoopFinished = true;
}

Engine::Task Game::TumblerLoop() {
    co_await TumblerMachine->TumblerLoop();
    _tumblerLoopFinished = true;
}

}  // namespace Gameplay
