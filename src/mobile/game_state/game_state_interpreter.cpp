/*
 * Polls the game's screens each frame and reduces them to a single `GameState`. Derive holds the
 * order of precedence, and Update compares its answer with the stored state and raises the three
 * events when they differ. The state and the events are static, so listeners need no handle to the
 * component.
 */
#include "mobile/game_state/game_state_interpreter.h"

#include "engine/app/frame_loop.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/map.h"
#include "gameplay/run/game.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/run_end_screen.h"
#include "ui/popups/shared_popups.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/tabs/tabbed_popup_window.h"

namespace Mobile {
namespace {

/// Takes a handle to any component, whose class need not be known here.
bool IsActive(const Engine::RefBase& component) {
    // An empty handle counts as inactive, so optional screens can be passed in as they are.
    return component && static_cast<const Engine::Component*>(component.Target())->Owner().IsActiveInHierarchy();
}

// The first true entry wins, so order decides: with the pause screen open over the map, both
// entries are true and the result is Paused. The whole list is built before the search, so every
// condition is evaluated on each call and the objects they reach through must exist even when an
// earlier entry matches.
GameState Derive(const Gameplay::Game& game) {
    const std::initializer_list<std::pair<bool, GameState>> topmostFirst{
        {game.RunEndScreen->IsShown(), GameState::RunEnd},
        {game.GameOverScreen->IsShown(), GameState::GameOver},
        {UI::AreItemDetailsShown(), GameState::ItemDetail},
        {game.PopupWindow->IsShown(), game.InRewardPopup() ? GameState::PopupReward : GameState::Popup},
        {IsActive(game.PauseScreen->Compendium), GameState::Compendium},
        {game.PauseScreen->IsShown(), GameState::Paused},
        {game.ClawMachineOverview->IsShown(), GameState::ClawMachineOverview},
        {game.DungeonOverview->IsShown(), GameState::DungeonOverview},
        {game.LuckyWheelCanvas->IsActiveInHierarchy(), GameState::LuckyWheel},
        {game.SlotMachineCanvas->IsActiveInHierarchy(), GameState::SlotMachine},
        {IsActive(game.TumblerMachine->TumblerBox), GameState::Tumbler},
        {IsActive(game.PachinkoMachine->PachinkoBox), GameState::Pachinko},
        {IsActive(game.SecretBossDoorUI), GameState::SecretDoor},
        {IsActive(game.FortuneTellerUI->ChoiceUI), GameState::FortuneTellerChoice},
        {IsActive(game.FortuneTellerUI), GameState::FortuneTeller},
        {IsActive(game.AlchemistUI), GameState::Alchemist},
        {IsActive(game.RecycleUI), GameState::Recycle},
        {IsActive(game.UpgradeUI), GameState::Upgrade},
        {game.Map->MapRoot->IsActiveInHierarchy(), GameState::Map},
    };
    const auto* shown = std::ranges::find(topmostFirst, true, &std::pair<bool, GameState>::first);
    // With nothing on top, the player is in the dungeon itself.
    return shown == topmostFirst.end() ? GameState::Dungeon : shown->second;
}

}  // namespace

FIELDS(GameStateInterpreter) {}

// Drops the subscribers of all three events but leaves the current state alone.
void GameStateInterpreter::ClearStatics() {
    OnStateExit.Clear();
    OnStateEnter.Clear();
    OnStateChanged.Clear();
}

void GameStateInterpreter::OnCreate() {
    _currentGameState = GameState::None;
    // Keyed by the static's address rather than by this component. Removing the old entry first
    // keeps one handler however often the component is created.
    Engine::OnEngineReset().Unsubscribe(&_currentGameState);
    Engine::OnEngineReset().Subscribe(&_currentGameState, [] { _currentGameState = GameState::None; });
}

void GameStateInterpreter::Update() {
    const GameState state = Gameplay::Game::Instance ? Derive(*Gameplay::Game::Instance) : GameState::None;
    const GameState old = std::exchange(_currentGameState, state);
    if (state != old) {
        Engine::Log::Info("GameState Interpreter: Change State from {0} to {1}", Engine::EnumName(old),
                          Engine::EnumName(state));
        // Going from Dungeon to Map raises exit with Dungeon, enter with Map, then changed with
        // Map and Dungeon.
        OnStateExit.Raise(old);
        OnStateEnter.Raise(state);
        OnStateChanged.Raise(state, old);
    }
}

}  // namespace Mobile
