/*
 * Runs the game room by room as a coroutine. Each pass of GameLoop clears the last room, lets the
 * player pick a tile unless the current one can still be entered, prepares and enters the room,
 * then waits until its phases are finished. The RoomPhases value from PrepareRoom decides what
 * EnterRoom shows and whether PlayRoom applies the duplication perks. A lost room goes to LoseRun
 * and ends the loop, a survived one to LeaveRoom. Both ways out of the loop delete the save and
 * show the game over screen.
 */
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/runtime.h"
#include "ui/hud/currency_list_display.h"
#include "ui/hud/room_enter_screen.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/secret_boss_door_ui.h"
#include "ui/widgets/exposed_button.h"
#include "utils/array_utils.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

constexpr float kSettleSeconds = 0.1f;
constexpr float kDeathSeconds = 3.0f;

void PutAway(const auto&... parts) {
    ((parts->CleanUp(), parts->Owner().SetActive(false)), ...);
}

}  // namespace

// Health can be fractional, so 0.4 left already counts as dead while exactly 1.0 does not.
bool Game::IsRunOver() const {
    const FighterData& fighter = *Data->Fighter;
    return fighter.Health < 1.0 || fighter.HasDied || IsGameOver;
}

Engine::Task Game::GameLoop() {
    while (true) {
        ClearRoom();
        co_await WalkToNextRoom();
        const RoomPhases phases = PrepareRoom();
        co_await EnterRoom(phases);
        co_await PlayRoom(phases);
        if (IsRunOver()) {
            co_await LoseRun();
            break;
        }
        co_await LeaveRoom();
        // IsRunOver was false before LeaveRoom, so a set IsGameOver means the run ended while
        // leaving. LeaveRoom passes that to the analytics itself, so LoseRun is skipped.
        if (IsGameOver) {
            Runtime::DeleteCurrentSave();
            break;
        }
        if (GetCurrentRoom()->RoomType == EMapTileType::KeeperLair && SecretBossDoorUI->EnterBossRoom) {
            co_await OpenKeeperDoor();
        }
        // Runs after a survived room, with or without a fight, and moves the turn and fight values
        // into the floor's.
        Data->Statistics.EndScope(EStatisticScope::Fight);
    }
    GameOverScreen->Show();
}

void Game::ClearRoom() {
    // A loop's flag can be set from outside while the loop still waits; it must not wake up in the next room.
    for (const Engine::TaskHandle& loop : std::exchange(_phaseLoops, {})) {
        loop.Stop();
    }
    CurrencyDisplay->Init();
    PutAway(ClawMachine, PachinkoMachine, TumblerMachine, SlotMachine, LuckyWheel, FortuneTellerUI, SecretBossDoorUI);
    // The slot machine and lucky wheel canvases are switched off in PrepareRoom and LeaveRoom
    // instead.
    for (const Engine::Ref<Engine::SceneObject>& canvas :
         {ClawMachineCanvas, DungeonCanvas, PachinkoCanvas, TumblerCanvas}) {
        canvas->SetActive(false);
    }
    UpdatePerks();
    _floorChange = false;
    CurrencyDisplay->Owner().SetActive(false);
    BackpackImage->SetSprite(Data->Fighter->CurrentSkin->BackpackSprite);
    HideOverviews();
    ClawMachineOverviewButton->Owner().SetActive(false);
    DungeonOverviewButton->Owner().SetActive(false);
    Engine::Physics::SetGravity(Engine::kNormalGravity);
}

Engine::Task Game::WalkToNextRoom() {
    if (CurrentTile().Type == EMapTileType::Exit) {
        // The run was left in the moment between stepping on the exit and arriving below.
        Map->FloorChange = true;
        Map->NextMap = CurrentTile().NextMapData;
    } else if (CurrentTile().CanBeEntered()) {
        // A tile that can still be entered needs no map, and CurrentRoomSeed keeps its value
        // because only a walk draws a new one here.
        co_return;
    }
    if (!Map->FloorChange) {
        Data->Statistics.SetStat(EStatisticType::FloorReached, Data->MapData->Floor);
        Runtime::PlatformHandler->SetStatusMessage(Data->MapData->Floor, Data->Fighter->Setting->Name.ToString());
        co_await Map->DecideNextRoom();
    }
    // Map->NextMap must be set whenever FloorChange is, since ChangeFloor enters it. The player
    // then chooses again on the new floor, and the loop repeats should that choice set the flag
    // once more.
    while (Map->FloorChange) {
        ChangeFloor();
        co_await Map->DecideNextRoom();
    }
    Data->CurrentRoomSeed = Engine::Random::Unseeded().Next();
}

void Game::ChangeFloor() {
    // MapData is still the old floor here, so leaving floor 3 records 4. Recording before EndScope
    // carries the new value straight through to the run's scope.
    Data->Statistics.SetStat(EStatisticType::FloorReached, Data->MapData->Floor + 1);
    Data->Statistics.EndScope(EStatisticScope::Floor);
    Data->EnterFloor(Map->NextMap);
    Data->MapData->GenerateExitNodes();
    _floorChange = true;
}

Engine::Task Game::EnterRoom(RoomPhases phases) {
    Dungeon->Init(Data->Fighter, GetCurrentRoom(), _floorChange);
    ClawMachineCanvas->SetActive(phases.HasClawMachine);
    ClawMachine->Owner().SetActive(phases.HasClawMachine);
    DungeonCanvas->SetActive(true);
    TumblerMachine->Owner().SetActive(phases.HasTumbler);
    TumblerCanvas->SetActive(phases.HasTumbler);
    ClawMachineOverviewButton->Owner().SetActive(phases.HasOverviewButton);
    DungeonOverviewButton->Owner().SetActive(phases.HasCombat);
    co_await RoomEnterScreen->ShowAndHide();

    // Comes before the save, so that the stored fighter is the one reset for this room.
    Data->Fighter->ResetPreFight();
    // A full disk costs the player this save, not the run.
    Engine::Log::Guarded([this] { SaveGame(); });
    co_await Dungeon->EnterRoom(_randomGenerator);
}

Engine::Task Game::PlayRoom(RoomPhases phases) {
    StartPhaseLoops(phases);
    const bool isMysteryRoom = GetCurrentRoom()->RoomType == EMapTileType::MysteryClawMachine;
    while (!(_clawMachineLoopFinished && _dungeonLoopFinished && _shopLoopFinished && _gamblingLoopFinished &&
             _tumblerLoopFinished)) {
        // In a mystery room the claw machine phase counts as done once the dungeon phase is, so
        // the wait cannot hang on the claw machine alone.
        _clawMachineLoopFinished |= isMysteryRoom && _dungeonLoopFinished;
        co_await Engine::NextFrame();
    }
    if (phases.HasCombat) {
        ApplyDuplicationPerks();
    }
    HideOverviews();
    co_await Engine::Seconds(kSettleSeconds);
}

void Game::ApplyDuplicationPerks() {
    if (HasSpecialPerk(ESpecialPerkEffect::DuplicateLastItem)) {
        // Taking the item out of LastUsedItem keeps one use from being duplicated again after the
        // next fight.
        if (const std::shared_ptr<PickupItemData> last = std::exchange(Data->LastUsedItem, nullptr)) {
            AddNewItem(last->CreateDuplicate());
        }
    }
    // The roll is made only when the perk is owned. A DuplicationChance of 30 passes for rolls
    // from 0 to 30, about three times in ten, and a null pick adds nothing.
    if (HasSpecialPerk(ESpecialPerkEffect::DuplicateRandomItem) &&
        Engine::Random::Shared().Range(0.0f, 100.0f) <= Data->DuplicationChance) {
        if (const std::shared_ptr<PickupItemData> item = Utils::ArrayUtils::RandomItem(Data->Items, _randomGenerator)) {
            AddNewItem(item->CreateDuplicate());
        }
    }
}

Engine::Task Game::LoseRun() {
    CollectEncounterAnalytics(true);
    Data->Fighter->Health = 0.0;
    PostFight();
    // Deleted before the wait, so quitting during those three seconds leaves no save to resume.
    Runtime::DeleteCurrentSave();
    co_await Engine::Seconds(kDeathSeconds);
}

Engine::Task Game::LeaveRoom() {
    CurrentTile().Completed = true;
    PostFight();
    co_await Dungeon->ExitRoom(_randomGenerator);
    co_await ShowRewardScreen();
    FortuneTellerUI->Owner().SetActive(false);
    LuckyWheelCanvas->SetActive(false);
    SlotMachineCanvas->SetActive(false);
    CollectEncounterAnalytics(IsGameOver);
}

Engine::Task Game::OpenKeeperDoor() {
    // The tile is rewritten in place, so WalkToNextRoom can lead straight into the boss room if
    // the tile reports that it can be entered.
    CurrentTile().ChangeToKeeperBossRoom(_randomGenerator);
    if (Data->Fighter->Setting != Runtime::Configuration->AchievementSetting->Keeper) {
        co_await VideoPlayer->PlayAndWait(EVideoType::SecretBossEntrance);
    }
}

}  // namespace Gameplay
