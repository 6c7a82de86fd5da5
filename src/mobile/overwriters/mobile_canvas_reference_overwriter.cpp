/*
 * Rewires the game's references once, at start-up, so that code reading them works with the
 * phone's widgets. Off a phone it destroys its own object and touches nothing else. On one, it
 * swaps the buttons, displays and claw controls, hides the machines' item lists, runs the
 * configured overwriters and switches off the listed objects. Then it moves screens to the phone's
 * canvas, which has to follow the overwriters because they may replace some of those screens. Last
 * it subscribes to state changes and applies the current state, when the references it needs are
 * in place.
 */
#include "mobile/overwriters/mobile_canvas_reference_overwriter.h"

#include "engine/app/application.h"
#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "kest/extensions/ui_extensions.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/overwriters/ui_overwriter.h"
#include "platforms/runtime.h"
#include "ui/hud/claw_timer.h"
#include "ui/hud/currency_list_display.h"
#include "ui/hud/room_enter_screen.h"
#include "ui/hud/stage_change_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/popups/notification_screen.h"
#include "ui/services/fortune_teller_choice_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/tabs/tabbed_popup_window.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Gameplay::Game;

constexpr const char* kPachinkoSortingLayer = "DungeonBackground";
constexpr int kPachinkoSortingOrder = 10;
constexpr float kPopupLeftInset = -175.0f;

/// Switches the desktop's widget off, and points the game at the phone's.
template <class T>
void Replace(Ref<T>& widget, const Ref<T>& phoneWidget) {
    // Switched off before the assignment, because `widget` is the game's own field: afterwards it
    // names the phone's widget, and the desktop's would be out of reach and still showing.
    widget->Owner().SetActive(false);
    widget = phoneWidget;
}

/// The same, and the phone's is as active as the desktop's was.
template <class T>
void TakeOver(Ref<T>& widget, const Ref<T>& phoneWidget) {
    // The active flag has to be read before `Replace`, which switches the desktop's widget off and
    // then makes `widget` name the phone's.
    phoneWidget->Owner().SetActive(widget->Owner().IsActiveSelf());
    Replace(widget, phoneWidget);
}

/// The lists stay active, as the machine goes on filling them.
template <class Machine>
void HideItemLists(const Ref<Machine>& machine) {
    // A machine may be missing, in which case there is nothing to hide.
    if (!machine) {
        return;
    }
    // For the deck it is the parent that is hidden, with whatever else stands under it; for the
    // perks it is the display's own object.
    for (SceneObject* list : {machine->DeckDisplay->Owner().Parent(), &machine->PerkDisplay->Owner()}) {
        auto& group = list->GetOrAdd<Engine::CanvasGroup>();
        group.Alpha = 0.0f;
        // Without this the invisible list would still catch presses meant for what lies behind it.
        group.Interactable = group.BlocksPointer = false;
    }
}

// The machines are of unrelated types, so the fold calls the template once for each argument
// instead of looping over a list.
template <class... Machines>
void HideItemListsOf(const Machines&... machines) {
    (HideItemLists(machines), ...);
}

}  // namespace

FIELDS(MobileCanvasReferenceOverwriter) {
    FIELD(_buttonsCanvasGroup).Required();
    FIELD(_backpackButton).Required();
    FIELD(_backpackImage).Required();
    FIELD(_clawMachineOverviewButton).Required();
    FIELD(_dungeonOverviewButton).Required();
    FIELD(_exitButton).Required();
    FIELD(_closeButton).Required();
    FIELD(_closeButtonCanvasGroup).Required();
    FIELD(_dungeonSkipButton).Required();
    FIELD(_dungeonClawButton).Required();
    FIELD(_cameraCanvasOverlaySaveArea).Required();
    FIELD(_gameUiCanvasGroup).Required();
    FIELD(_floorLabel).Required();
    FIELD(_currencyListDisplay).Required();
    FIELD(_clawTimer).Required();
    FIELD(_secondaryTimer).Required();
    // Optional, unlike the widgets above: without it the runtime keeps the notification screen it
    // has.
    FIELD(_notificationScreen);
    FIELD(_stageChangeDisplay).Required();
    FIELD(_roomEnterScreen).Required();
    FIELD(_videoPlayer).Required();
    FIELD(_objectsToDisable);
    FIELD(_uiOverwriters);
}

void MobileCanvasReferenceOverwriter::Start() {
    if (!Engine::Application::IsPhone()) {
        // Returns before any reference is swapped or any event subscribed to, so the desktop's
        // scene stays as it was.
        SetEnabled(false);
        Engine::Destroy(Owner());
        return;
    }
    // The exit button fades through a group of its own, created here if it has none.
    // `OnStateEnter` dereferences it, so it must be set before the call at the end.
    _exitButtonCanvasGroup = &_exitButton->Owner().GetOrAdd<Engine::CanvasGroup>();
    Game* game = Game::Instance;
    // Without a game the widget swaps and screen moves are skipped, but the notification screen,
    // the overwriters and the state handling still take their turn.
    if (game) {
        ReplaceButtons(*game);
        ReplaceDisplays(*game);
        ReplaceClawControls(*game);
        HideItemListsOf(game->ClawMachine, game->PachinkoMachine, game->TumblerMachine, game->LuckyWheel,
                        game->SlotMachine);
    }
    ReplaceNotificationScreen();
    // They find their targets through the game, so they run after the swaps and see the phone's
    // widgets. They run before `MoveScreens`, so that a popup window they put in place gets its
    // inset too.
    for (const UiOverwriter* overwriter : _uiOverwriters) {
        overwriter->OverwriteUi();
    }
    for (const Ref<SceneObject>& object : _objectsToDisable) {
        object->SetActive(false);
    }
    if (game) {
        MoveScreens(*game);
        // Stays null if the dungeon has no canvas group, and `OnStateEnter` checks for that.
        _dungeonRaycaster = game->Dungeon->Owner().Get<Engine::CanvasGroup>();
    }

    _currencyListDisplay->OnVisibilityChanged.Subscribe(
        this, [this](bool isShown) { _floorLabel->Owner().Parent()->SetActive(isShown); });
    // The subscription reports changes from here on; the call below brings the canvas in line with
    // the state that already holds.
    GameStateInterpreter::OnStateEnter.Subscribe(this, &MobileCanvasReferenceOverwriter::OnStateEnter);
    OnStateEnter(GameStateInterpreter::CurrentGameState());
}

void MobileCanvasReferenceOverwriter::ReplaceButtons(Game& game) const {
    // The backpack and exit buttons keep the active state they have in the scene, while the two
    // overview buttons copy the desktop's.
    Replace(game.BackpackButton, _backpackButton);
    // Copied before the next line makes the game's reference name the phone's image, whose own
    // sprite would then be copied onto itself.
    _backpackImage->SetSprite(game.BackpackImage->Sprite());
    game.BackpackImage = _backpackImage;
    TakeOver(game.ClawMachineOverviewButton, _clawMachineOverviewButton);
    TakeOver(game.DungeonOverviewButton, _dungeonOverviewButton);
    Replace(game.ExitButton, _exitButton);
}

void MobileCanvasReferenceOverwriter::ReplaceDisplays(Game& game) const {
    // The text has to be taken over first, while the game's reference still names the desktop's
    // label.
    _floorLabel->SetText(game.FloorLabel->Text());
    Replace(game.FloorLabel, _floorLabel);
    TakeOver(game.CurrencyDisplay, _currencyListDisplay);
    Replace(game.RoomEnterScreen, _roomEnterScreen);
    TakeOver(game.StageChange, _stageChangeDisplay);
    TakeOver(game.VideoPlayer, _videoPlayer);
    // This component starts ahead of the game, so the data may not be there yet; the list is
    // filled here only if it is.
    if (game.Data) {
        _currencyListDisplay->Init();
    }
}

void MobileCanvasReferenceOverwriter::ReplaceClawControls(const Game& game) const {
    // The game is const, but the machine it points to is not, so the machine's references can
    // still be replaced.
    if (Gameplay::ClawMachine* machine = game.ClawMachine) {
        TakeOver(machine->ClawTimer, _clawTimer);
        TakeOver(machine->PropellerClawTimer, _secondaryTimer);
        TakeOver(machine->SkipTurnButton, _dungeonSkipButton);
        Replace(machine->DropButton, _dungeonClawButton);
    }
}

void MobileCanvasReferenceOverwriter::ReplaceNotificationScreen() const {
    // A reference to the runtime's own field, so that the swap reaches whoever asks the runtime
    // for the screen. It does not depend on a run.
    Ref<UI::NotificationScreen>& screen = Platforms::Runtime::Instance->NotificationScreen;
    if (_notificationScreen && screen) {
        Engine::Destroy(screen->Owner());
        TakeOver(screen, _notificationScreen);
    }
}

void MobileCanvasReferenceOverwriter::MoveScreens(const Game& game) const {
    if (auto* canvas = game.PachinkoCanvas ? game.PachinkoCanvas->Get<Engine::Canvas>() : nullptr) {
        canvas->SortingLayer = kPachinkoSortingLayer;
        canvas->SortingOrder = kPachinkoSortingOrder;
    }
    SceneObject& phoneCanvas = *_cameraCanvasOverlaySaveArea->Owner().Parent();
    SceneObject& choice = game.FortuneTellerUI->ChoiceUI->Owner();
    // A choice screen without a rect transform is left where it is, and as active as it was.
    if (choice.Get<Engine::RectTransform>()) {
        choice.SetActive(false);
        MoveToCanvas(choice, phoneCanvas);
    }
    // Walks a copy of the list of children, since moving a popup to another canvas changes the
    // original during the loop.
    for (SceneObject* popup : std::vector(game.GameOverScreen->Owner().Parent()->Children())) {
        MoveToCanvas(*popup, phoneCanvas);
    }
    Kest::RectTransformExtensions::SetLeft(Engine::RectOf(*game.PopupWindow), kPopupLeftInset);
}

}  // namespace Mobile
