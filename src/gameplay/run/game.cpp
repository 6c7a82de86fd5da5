/*
 * Starts or resumes a run, saves it, and lets other code reach it through Instance. OnCreate
 * claims Instance, Start makes sure that there are save settings, and StartNewGame loads or builds
 * Data before it launches GameLoop. Data is the state that the methods for items, perks, rooms and
 * statistics share, so apart from GetCurrentRoom they need a run to exist. Pickups and the end of
 * an encounter are announced only after Data has been updated.
 */
#include "gameplay/run/game.h"

#include <exception>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/handlers/mobile_handler.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "platforms/settings/platform_settings.h"
#include "ui/hud/currency_list_display.h"
#include "ui/hud/map_ui.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/hud/room_enter_screen.h"
#include "ui/hud/stage_change_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/automatic_restart_popup.h"
#include "ui/popups/notification_screen.h"
#include "ui/popups/run_end_screen.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/secret_boss_door_ui.h"
#include "ui/services/upgrade_ui.h"
#include "ui/tabs/deck_tab.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/tabs/stats_tab.h"
#include "ui/tabs/tabbed_popup_window.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

constexpr int kNoSlot = -1;

/// For a main scene that was opened without the title scene.
std::shared_ptr<Platforms::SaveSettings> QuickStartSettings() {
    auto settings = std::make_shared<Platforms::SaveSettings>();
    settings->SaveSlot = kNoSlot;
    settings->Fighter = Runtime::Configuration->EditorStartFighter;
    // The deck and the skin come from the fighter set above, so the configuration must name one.
    settings->Deck = settings->Fighter->StartConfiguration;
    settings->Skin = settings->Fighter->DefaultSkin;
    return settings;
}

// PreEnteringRoom and PostFight share this, so a value added here is reset at both points. Items
// also lose their item effects, while perks only return to their base values. The run is const,
// but the objects behind its pointers do change.
void ResetRoomValues(const GameData& run) {
    run.Fighter->ResetBaseValues();
    for (const std::shared_ptr<PickupItemData>& item : run.Items) {
        item->ResetItemEffects();
        item->ResetBaseValues();
    }
    for (const std::shared_ptr<PickupItemData>& perk : run.Perks) {
        perk->ResetBaseValues();
    }
}

}  // namespace

FIELDS(Game) {
    FIELD(Camera).Required();
    FIELD(Map).Required();
    FIELD(Dungeon).Required();
    FIELD(ClawMachine).Required();
    FIELD(PachinkoMachine).Required();
    FIELD(TumblerMachine).Required();
    FIELD(LuckyWheel).Required();
    FIELD(SlotMachine).Required();
    FIELD(ClawMachineCanvas).Required();
    FIELD(DungeonCanvas).Required();
    FIELD(PachinkoCanvas).Required();
    FIELD(LuckyWheelCanvas).Required();
    FIELD(SlotMachineCanvas).Required();
    FIELD(TumblerCanvas).Required();
    FIELD(ExitButton).Required();
    FIELD(BackpackButton).Required();
    FIELD(BackpackImage).Required();
    FIELD(ClawMachineOverviewButton).Required();
    FIELD(DungeonOverviewButton).Required();
    FIELD(ClawMachineOverview).Required();
    FIELD(DungeonOverview).Required();
    FIELD(DarkForegroundImage).Required();
    FIELD(StageChange).Required();
    FIELD(RoomEnterScreen).Required();
    FIELD(MapUI).Required();
    FIELD(CurrencyDisplay).Required();
    FIELD(FloorLabel).Required();
    FIELD(PopupWindow).Required();
    FIELD(RewardSelectionTabTemplate).Required();
    FIELD(DeckTabTemplate).Required();
    FIELD(StatsTabTemplate).Required();
    FIELD(RecycleUI).Required();
    FIELD(UpgradeUI).Required();
    FIELD(AlchemistUI).Required();
    FIELD(FortuneTellerUI).Required();
    FIELD(SecretBossDoorUI).Required();
    FIELD(PauseScreen).Required();
    FIELD(GameOverScreen).Required();
    FIELD(RunEndScreen).Required();
    FIELD(VideoPlayer).Required();
    FIELD(AutomaticRestartPopup).Required();
}

void Game::OnCreate() {
    // Another Game already holds Instance, so this one leaves it alone, switches itself off and
    // goes.
    if (Instance) {
        Engine::Destroy(Owner());
        SetEnabled(false);
        return;
    }
    Instance = this;
    if (MapUI) {
        MapUI->Hide();
    }
}

void Game::Start() {
    // Must come before StartNewGame, which reads the save slot from these settings.
    if (!Runtime::ActiveSaveSettings) {
        Runtime::ActiveSaveSettings = QuickStartSettings();
    }
    // Starts the idle clock now. Left at its initial 0.0, it would count the time before this
    // scene as time without input.
    _lastInputTime = Engine::Time::RealNow();
    StartNewGame();
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, &Game::UpdateFloorLabel);
}

void Game::OnDestroy() {
    // A duplicate turned away in OnCreate is destroyed too, and must not clear the Instance of the
    // Game that stays.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void Game::StartNewGame() {
    _randomGenerator = Engine::Random::Unseeded();
    const bool isNewGame = !TryResumeRun();
    if (isNewGame) {
        // Replaces whatever a failed load left in Data, so that a half-read run is not played.
        Data = std::make_shared<GameData>();
        Data->InitFreshGame(_randomGenerator);
    }
    // Listeners hear of the run before PostLoad has worked on it. Fresh and resumed runs both pass
    // through these two steps, and the flag tells them apart.
    OnGameStarted.Raise(*Data, isNewGame);
    Data->PostLoad();
    // Cleared before the loop starts, so that the new run does not begin with the end of the last
    // one still set.
    IsGameOver = false;
    StartTask(GameLoop());
    Runtime::Instance->NotificationScreen->Clear();
}

// False tells StartNewGame to build a run, either because the slot holds none or because loading
// threw a standard exception. Exceptions of other types pass through to the caller.
bool Game::TryResumeRun() {
    const int slot = Runtime::ActiveSaveSettings->SaveSlot;
    if (!Runtime::PlatformHandler->HasSave(slot)) {
        return false;
    }
    try {
        // A new object, so that nothing of an earlier run mixes with what LoadGame fills in.
        Data = std::make_shared<GameData>();
        Runtime::PlatformHandler->LoadGame(slot, *Data);
        return true;
    } catch (const std::exception& error) {
        // The menu offered this slot as empty, so the player expects a fresh run here.
        Engine::Log::Error("Could not load the run in slot {}: {}", slot, error.what());
        // Done before StartNewGame builds the fresh run, and so before a later SaveGame can write.
        Runtime::PlatformHandler->SetDamagedSaveAside(slot);
        return false;
    }
}

void Game::SaveGame() {
    // The slot comes from the run itself, not from ActiveSaveSettings. The remote copy on phones
    // follows once this call has returned, so an exception here skips it.
    Runtime::PlatformHandler->SaveGame(Data->SaveSlot, *Data);
    if (Platforms::MobileHandler* phone = Platforms::MobileHandler::Current()) {
        phone->SaveRemoteRunSaveData(*Data);
    }
}

const RoomSetting* Game::GetCurrentRoom() {
    // Tests each link in turn, so this can be asked before a run or its map exists.
    if (!Instance || !Instance->Data || !Instance->Data->MapData) {
        return nullptr;
    }
    const MapTileData* tile = Instance->Data->MapData->CurrentMapTile();
    return tile ? tile->RoomSetting : nullptr;
}

// Unlike GetCurrentRoom this checks nothing: call it only while the run has a map and the player
// stands on a tile.
MapTileData& Game::CurrentTile() const {
    return *Data->MapData->CurrentMapTile();
}

void Game::AddNewItem(const std::shared_ptr<PickupItemData>& item) {
    Data->AddNewItem(item);
    // Raised after the run has the item, so a listener that looks in Data can find it.
    OnPickupAdded.Raise(item);
}

void Game::AddNewPerk(const std::shared_ptr<PickupItemData>& perk) {
    Data->AddNewPerk(perk, false);
    if (ClawMachine) {
        // Shows the whole list again with the new perk in it, before listeners are told of the
        // pickup.
        ClawMachine->PerkDisplay->RefreshItems(Data->Perks);
    }
    OnPickupAdded.Raise(perk);
}

void Game::PreEnteringRoom() {
    ResetRoomValues(*Data);
}

void Game::PostFight() {
    ResetRoomValues(*Data);
}

void Game::CollectEncounterAnalytics(bool dead) {
    // Ends the turn's statistics first, so that listeners do not read them with the last turn
    // still open.
    Data->Statistics.EndScope(EStatisticScope::Turn);
    OnEncounterEnded.Raise(*Data, dead);
}

}  // namespace Gameplay
