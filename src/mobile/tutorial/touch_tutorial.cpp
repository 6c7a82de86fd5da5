/*
 * Runs the tutorial as a state machine with one current step. Game events, screen changes, touches
 * on the catcher and the polling in Update report to TryCompleteState, which ignores a step that
 * is not current, saves one that is newly done, and moves on to the next open step of the screen's
 * chain. SetCurrentTutorialState is where the step changes, and it refreshes the hint through
 * Present. Start loads the completed steps before it presents anything or listens to the game.
 */
#include "mobile/tutorial/touch_tutorial.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/map/map_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/input/touch_controller.h"
#include "mobile/tutorial/swipe_gesture_visualizer.h"
#include "mobile/tutorial/toggle_holder.h"
#include "mobile/tutorial/touch_catcher.h"
#include "mobile/tutorial/tutorial_reseter.h"
#include "platforms/input/control_scheme.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/upgrade_ui.h"
#include "ui/tabs/deck_tab.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using enum TutorialState;
using Gameplay::Game;
using Platforms::Runtime;

// Falls back to cell (0, 0) while there is no game or no data.
Engine::Vec2Int FighterCell() {
    return Game::Instance && Game::Instance->Data ? Game::Instance->Data->MapData->CurrentMapPosition
                                                  : Engine::Vec2Int(0);
}

}  // namespace

FIELDS(TouchTutorial) {
    FIELD(_canvasGroup).Required();
    FIELD(_layoutElement).Required();
    FIELD(_text).Required();
    FIELD(_additionalText).Required();
    FIELD(_acceptButton).Required();
    FIELD(_dropToggleSettings).Required();
    FIELD(_leftArrow).Required();
    FIELD(_rightArrow).Required();
    FIELD(_swipeGestureVisualizer).Required();
    FIELD(_worldSwipeGestureVisualizer).Required();
    FIELD(_touchCatcher).Required();
    FIELD(_spotlight).Required();
    FIELD(_scaleTarget).Required();
    FIELD(_punchStrength);
    FIELD(_punchDuration);
    FIELD(_maxWidth);
    FIELD(_clawTargetRightPosition);
    FIELD(_completeTutorialStepOnTouchCatched);
}

void TouchTutorial::SetCurrentTutorialState(TutorialState state) {
    // Stored before anything else, so that Present already sees the new step. Setting the same
    // step again redraws nothing.
    const TutorialState old = std::exchange(_currentTutorialState, state);
    if (state == old) {
        return;
    }
    Engine::Log::Info("Changed State from {0} to {1}", Engine::EnumName(old), Engine::EnumName(state));
    // IsCurrentStepDone compares the fighter's cell with this one, so it is taken as the step
    // begins.
    if (state == MapMovement) {
        _characterStartingPosition = FighterCell();
    }
    Present();
}

void TouchTutorial::SetCurrentUncompletedTutorialState(TutorialState state) {
    SetCurrentTutorialState(IsStateCompleted(state) ? None : state);
}

bool TouchTutorial::IsStateCompleted(TutorialState state) const {
    return std::ranges::find(_completedStates, state) != _completedStates.end();
}

bool TouchTutorial::TryCompleteState(TutorialState state) {
    if (state != _currentTutorialState || state == None) {
        return false;
    }
    // The companion goes in ahead of the state, so that when the state is new, one save holds
    // both. The event is raised for the state alone.
    if (const TutorialState companion = CompanionOf(state); companion != None && !IsStateCompleted(companion)) {
        _completedStates.push_back(companion);
    }
    // A step may be shown although it is completed. Finishing it again saves and raises nothing,
    // but still moves on.
    if (!IsStateCompleted(state)) {
        _completedStates.push_back(state);
        Runtime::Progress->ProgressData.CompletedTutorialStates = _completedStates;
        Runtime::Progress->SaveProgress();
        OnTutorialStepCompleted.Raise(state);
    }
    SetCurrentTutorialState(NextStateOnScreen());
    return true;
}

// The claw flag has to go too, because HasClawMovedRight answers false for as long as it is set.
void TouchTutorial::ResetTutorialSteps() {
    _completedStates.clear();
    _clawSwipeRightCompleted = false;
}

UI::ExposedButton& TouchTutorial::AcceptButton() const {
    return *_acceptButton;
}

void TouchTutorial::OnEnable() {
    GameStateInterpreter::OnStateEnter.Subscribe(this, &TouchTutorial::OnScreenEntered);
    GameStateInterpreter::OnStateExit.Subscribe(this, &TouchTutorial::OnScreenLeft);
    // The wording depends on the language and the control scheme, so a change of either redraws
    // the hint and leaves the step alone.
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, &TouchTutorial::Present);
    Runtime::OnControlschemeChange.Subscribe(this, [this](Platforms::EControlScheme) { Present(); });
}

void TouchTutorial::OnDisable() {
    GameStateInterpreter::OnStateEnter.Unsubscribe(this);
    GameStateInterpreter::OnStateExit.Unsubscribe(this);
    Platforms::PlatformSettings::OnLanguageChange.Unsubscribe(this);
    Runtime::OnControlschemeChange.Unsubscribe(this);
}

void TouchTutorial::Start() {
    // Returns before Instance is set and before the game is listened to.
    if (!TouchController::Instance) {
        Owner().SetActive(false);
        return;
    }
    Instance = this;
    // The settings may hold an older copy.
    const std::vector<TutorialState>& inSettings = Runtime::Settings->ActiveSettings.CompletedTutorialStates;
    const std::vector<TutorialState>& inProgress = Runtime::Progress->ProgressData.CompletedTutorialStates;
    // The longer list wins, since completing steps only adds to it: 5 in the settings against 3 in
    // the progress loads the 5. On a tie the progress is taken.
    _completedStates = inSettings.size() > inProgress.size() ? inSettings : inProgress;
    _canvasGroup->Alpha = 0.0f;
    Present();
    ListenToGame();
}

void TouchTutorial::ListenToGame() {
    // The handler drops the event's arguments and merely names its step. TryCompleteState turns it
    // away when that step is not current, so these subscriptions can all be made up front.
    const auto completeOn = [this](auto& event, TutorialState state) {
        event.Subscribe(this, [this, state](const auto&...) { TryCompleteState(state); });
    };
    // Either claw event ends the step; whichever comes second finds it no longer current.
    completeOn(Gameplay::ClawMachine::ClawDropped, ClawDrop);
    completeOn(Gameplay::ClawMachine::ClawItemsDropped, ClawDrop);
    completeOn(Gameplay::Dungeon::OnEnemyAttackDone, WaitForFightCycle);
    completeOn(Gameplay::Dungeon::OnEnemyAttackDone, WaitForSecondFightCycle);
    completeOn(UI::DeckTab::OnItemClicked, PopupTapItem);
    completeOn(UI::DeckTab::OnListSwapped, PopupSwapList);
    completeOn(UI::DeckTab::OnItemClicked, PopupTapPerk);
    completeOn(UI::ItemOverlayDisplay::OnItemClicked, ClawmachineOverviewTapItem);
    completeOn(UI::CombatOverviewDisplay::OnCombatantSelected, DungeonOverviewTapItem);
    completeOn(UI::AlchemistUI::OnPreviewChanged, AlchemistTapItem);
    completeOn(UI::AlchemistUI::OnMaterialPreviewChanged, AlchemistChangeMaterialPreview);
    completeOn(UI::AlchemistUI::OnItemChanged, AlchemistRequestAction);
    completeOn(UI::UpgradeUI::OnPreviewChanged, UpgradeTapItem);
    completeOn(UI::UpgradeUI::OnItemUpgraded, UpgradeRequestAction);
    completeOn(UI::RecycleUI::OnItemMovedToRecycler, RecycleTapItem);
    completeOn(UI::RecycleUI::OnItemMovedToInventory, RecycleReturnItem);
    completeOn(UI::RecycleUI::OnItemsRemoved, RecycleRequestAction);
    completeOn(UI::FortuneTellerUI::OnItemPreviewChanged, FortuneTellerTapItem);
    completeOn(UI::FortuneTellerUI::OnItemChosen, FortuneTellerRequestAction);
    completeOn(UI::ItemRewardSelectionTab::OnChoiceMade, PopupRewardRequestAction);
    UI::ItemRewardSelectionTab::OnSelectionChanged.Subscribe(this, [this](bool hasSelection) {
        // Clearing the selection raises this event as well, and must not count as choosing an
        // item.
        if (hasSelection) {
            TryCompleteState(PopupRewardTapItem);
        }
    });
    TutorialReseter::OnRequestReset.Subscribe(this, &TouchTutorial::ResetTutorialSteps);
    _touchCatcher->OnPointerDownDetected.Subscribe(this, &TouchTutorial::OnTouchCatched);
}

void TouchTutorial::OnScreenEntered(GameState screen) {
    const TutorialStateChain* chain = ChainOf(screen);
    // Closing an item's details can lead back to the reward popup. Starting its chain over would
    // then replace the step the player has still to do.
    const bool isBackFromDetails =
        screen == GameState::PopupReward && _currentTutorialState == PopupRewardRequestAction;
    if (screen == GameState::ItemDetail) {
        TryCompleteState(PopupRewardTapItemInfo);
    } else if (screen == GameState::Map) {
        SetCurrentUncompletedTutorialState(MapMovement);
    } else if (screen == GameState::Dungeon || !chain) {
        // A fight resumes at its first open step, unlike the chains below, which begin at their
        // front or not at all.
        SetCurrentTutorialState(NextStateOnScreen());
    } else if (!isBackFromDetails) {
        // Reaching the screen completes the companion of its first step, if that is being shown.
        // Without a companion this passes None, which does nothing. front() requires that a chain
        // is never empty.
        TryCompleteState(CompanionOf(chain->States.front()));
        SetCurrentUncompletedTutorialState(chain->States.front());
    }
    if (screen == GameState::Popup) {
        // Hidden at once, without waiting for a fade.
        _canvasGroup->Alpha = 0.0f;
    }
}

void TouchTutorial::OnScreenLeft(GameState screen) {
    if (screen == GameState::ItemDetail) {
        TryCompleteState(PopupRewardCloseItemInfo);
    } else if (const TutorialStateChain* chain = ChainOf(screen); chain && screen != GameState::Dungeon) {
        // Leaving the screen counts as doing its first step, if that is still the current one. A
        // fight is exempt, as its chain is resumed later.
        TryCompleteState(chain->States.front());
    }
}

// Depending on the flag, a touch on the catcher either finishes whatever step is current or just
// draws attention to the hint.
void TouchTutorial::OnTouchCatched() {
    if (_completeTutorialStepOnTouchCatched) {
        TryCompleteState(_currentTutorialState);
    } else {
        Nudge();
    }
}

// Goes by the order of the chain, not by the last step done: with the first and third completed,
// the second is next. None means that the chain is finished.
TutorialState TouchTutorial::NextState(const TutorialStateChain& chain) const {
    const auto open =
        std::ranges::find_if(chain.States, [this](TutorialState state) { return !IsStateCompleted(state); });
    return open == chain.States.end() ? None : *open;
}

TutorialState TouchTutorial::NextStateOnScreen() const {
    const GameState screen = GameStateInterpreter::CurrentGameState();
    // Item details belong to the reward popup's chain, so the steps continue while they are open.
    const TutorialStateChain* chain = ChainOf(screen == GameState::ItemDetail ? GameState::PopupReward : screen);
    const TutorialState next = chain ? NextState(*chain) : None;
    const bool fightsByTouch = screen == GameState::Dungeon && !Platforms::UsesGamepad();
    // The touch chain gets its turn only once the fight's own chain has nothing left, and not with
    // a gamepad.
    return next == None && fightsByTouch ? NextState(DungeonTouchChain()) : next;
}

void TouchTutorial::Update() {
    if (IsCurrentStepDone()) {
        TryCompleteState(_currentTutorialState);
    }
    // Comes after the check, so that it already works with the step that follows a completed one.
    Fade();
}

// Every frame, because buttons and targets are laid out late and move with the camera.
void TouchTutorial::LateUpdate() {
    if (HintOf(_currentTutorialState)) {
        PositionHint();
        UpdateTapGuide();
    }
}

bool TouchTutorial::ShouldBeVisible() const {
    const Hint* hint = HintOf(_currentTutorialState);
    // Hints of other kinds show for as long as their step is current.
    if (!hint || hint->Kind != EHintKind::Gesture) {
        return hint != nullptr;
    }
    const Game* game = Game::Instance;
    // A gesture hint gives way while the player touches the screen or a popup is up. Except on the
    // map, it also waits for the claw machine's box. The controller is used unchecked, which
    // relies on Start switching the object off without one.
    return game && !TouchController::Instance->TouchActive() && !game->IsPopupShown(true) &&
           (_currentTutorialState == MapMovement || game->ClawMachine->ClawMachineBox);
}

// Covers the steps that are polled: a move to another cell on the map, the claw's travel, and
// hints closed with the accept button.
bool TouchTutorial::IsCurrentStepDone() {
    if (_currentTutorialState == MapMovement) {
        return FighterCell() != _characterStartingPosition;
    }
    if (_currentTutorialState == ClawMovement) {
        return HasClawMovedRight();
    }
    const Hint* hint = HintOf(_currentTutorialState);
    return hint && hint->HasAcceptButton() && _acceptButton->Clicked();
}

bool TouchTutorial::HasClawMovedRight() {
    const Gameplay::ClawMachine* machine = Game::Instance ? Game::Instance->ClawMachine.Get() : nullptr;
    // Once the flag is set the answer stays false, so the move is reported a single time until the
    // steps are reset.
    if (_clawSwipeRightCompleted || !machine || !machine->CurrentClaw || !machine->ClawMachineBox) {
        return false;
    }
    const Gameplay::Claw& claw = *machine->CurrentClaw;
    // With the left limit at x = -2 and the slider at x = 1 the distance is 3, enough for a target
    // of 2.5. A dropped claw counts as 0, short of any target above that.
    const float distance =
        claw.HasDropped ? 0.0f : claw.Slider->Position().x - machine->ClawMachineBox->LeftLimit->Position().x;
    _clawSwipeRightCompleted = distance >= _clawTargetRightPosition;
    return _clawSwipeRightCompleted;
}

}  // namespace Mobile
