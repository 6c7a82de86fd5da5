/*
 * Decides which of the phone's widgets suit each game state and fades them in or out as states
 * change. `OnStateEnter` looks the state up in a table and passes the answer on to the canvas
 * groups, the buttons, the claw timers and the stage's raycaster. `Update` handles the other
 * direction: a press on the close button is handed to the side button that opened the current
 * screen. Both work on the side buttons' group, whose lock `Update` lifts for the length of that
 * one call.
 */
#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/run/game.h"
#include "gameplay/run/tool_tip.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/overwriters/mobile_canvas_reference_overwriter.h"
#include "platforms/runtime.h"
#include "ui/hud/claw_timer.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Gameplay::Game;

constexpr float kFadeSeconds = 0.1f;

/// What the phone's canvas has to offer on one screen.
struct Widgets {
    bool SideButtons = false;  ///< The exit button too.
    bool GameInfo = false;
    bool CloseButton = false;
    // A one-way switch: false leaves the timers as they are and does not bring them back.
    bool HidesClawTimers = false;
    bool StageCatchesPointer = true;
};

/// None for a screen that leaves everything as it was.
std::optional<Widgets> WidgetsFor(GameState state) {
    using enum GameState;
    // A state without a case of its own falls to the default and is treated as play, with side
    // buttons and game information shown and the stage letting the pointer through.
    switch (state) {
        case None:
        case Paused:
        case GameOver:
        case RunEnd:
        case ItemDetail:
            return Widgets{.HidesClawTimers = true};
        case Popup:
            return Widgets{.GameInfo = true, .CloseButton = true, .HidesClawTimers = true};
        case PopupReward:
            return Widgets{.GameInfo = true, .HidesClawTimers = true};
        case Map:
        case Dialogue:
        case Tumbler:
        case FortuneTeller:
            return Widgets{.SideButtons = true};
        case ClawMachineOverview:
        case DungeonOverview:
            return Widgets{.CloseButton = true};
        case Compendium:
        case FortuneTellerChoice:
            // Not the same as an empty `Widgets`, which would fade everything out: here the
            // widgets of the previous screen stay.
            return std::nullopt;
        default:
            return Widgets{.SideButtons = true, .GameInfo = true, .StageCatchesPointer = false};
    }
}

/// Null for a screen that the close button does not close.
UI::ExposedButton* ButtonThatOpened(GameState state) {
    // These references name the phone's buttons once `Start` has swapped them. The states listed
    // are those whose widgets include the close button.
    switch (state) {
        case GameState::Popup:
            return Game::Instance->BackpackButton;
        case GameState::ClawMachineOverview:
            return Game::Instance->ClawMachineOverviewButton;
        case GameState::DungeonOverview:
            return Game::Instance->DungeonOverviewButton;
        default:
            return nullptr;
    }
}

Engine::Tween Fade(Engine::CanvasGroup& group, bool show) {
    // Ends a fade still under way on this group, as two would pull at the same alpha. The new one
    // starts from the current value, so a group caught at 0.4 goes on from there to 1 or 0 without
    // a jump.
    Engine::Tweens::Kill(group);
    // Real time keeps the fade running while the game's own time stands still.
    return Engine::Tweens::Field(group, group.Alpha, show ? 1.0f : 0.0f, kFadeSeconds).UseRealTime();
}

void FadeButton(Engine::CanvasGroup& group, const Engine::Ref<UI::ExposedButton>& button, bool show) {
    // The group locks or unlocks at once, while the button itself follows when the fade is
    // complete. The callback outlives this call, so it holds copies.
    group.Interactable = show;
    Fade(group, show).OnComplete([button, show] { button->SetEnabled(show); });
}

}  // namespace

void MobileCanvasReferenceOverwriter::Update() {
    if (!_closeButton->Clicked(true, true)) {
        return;
    }
    // On other screens there is no opener, and the press has no effect.
    if (UI::ExposedButton* opener = ButtonThatOpened(GameStateInterpreter::CurrentGameState())) {
        // A hidden side button is locked and would ignore the press. It is unlocked for the call, and the game's next
        // poll finds the press waiting.
        const bool wasInteractable = std::exchange(_buttonsCanvasGroup->Interactable, true);
        opener->OnSubmit();
        _buttonsCanvasGroup->Interactable = wasInteractable;
    }
}

void MobileCanvasReferenceOverwriter::OnStateEnter(GameState state) {
    _closeButton->OnlyTriggerActionIfLayerActive = state != GameState::Popup;
    // Without widgets the whole block is skipped, while the close button's layer rule above and
    // the tooltip below still follow the state.
    if (const std::optional<Widgets> widgets = WidgetsFor(state)) {
        ShowSideButtons(widgets->SideButtons);
        Fade(*_gameUiCanvasGroup, widgets->GameInfo);
        // Set here because `FadeButton` changes only the group's interactability and alpha; a
        // faded exit button would otherwise go on catching the pointer.
        _exitButtonCanvasGroup->BlocksPointer = widgets->SideButtons;
        FadeButton(*_exitButtonCanvasGroup, _exitButton, widgets->SideButtons);
        FadeButton(*_closeButtonCanvasGroup, _closeButton, widgets->CloseButton);
        if (widgets->HidesClawTimers) {
            _clawTimer->Show(false);
            _secondaryTimer->Show(false);
        }
        // Null without a game, or if the dungeon has no canvas group.
        if (_dungeonRaycaster) {
            _dungeonRaycaster->BlocksPointer = widgets->StageCatchesPointer;
        }
    }
    if (const Gameplay::ToolTip* toolTip = Platforms::Runtime::Instance->MouseToolTip) {
        toolTip->Owner().Parent()->SetActive(state == GameState::Map);
    }
}

void MobileCanvasReferenceOverwriter::ShowSideButtons(bool show) const {
    // Takes effect before the fade has run, so buttons that are fading out can no longer be
    // pressed.
    _buttonsCanvasGroup->Interactable = _buttonsCanvasGroup->BlocksPointer = show;
    Fade(*_buttonsCanvasGroup, show);
    for (const auto& button : {_exitButton, _backpackButton, _dungeonOverviewButton, _clawMachineOverviewButton}) {
        button->SetEnabled(show);
    }
}

}  // namespace Mobile
