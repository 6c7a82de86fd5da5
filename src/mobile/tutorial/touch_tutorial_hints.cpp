/*
 * Turns the current tutorial state into what the player sees: one or two lines of text, an accept
 * button, a pointer catcher and gesture animations. Present looks up the state's Hint and gives it
 * to PresentTexts, which picks the wording by input device and passes the claw drop to
 * PresentClawDrop. A state without a hint goes to PresentNothing, which leaves the text alone.
 * UpdateTapGuide drives the world visualizer, which Present stops, so it has to run after Present
 * for the tap animation to show. Fade moves the box's alpha a little per call.
 */
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "mobile/tutorial/swipe_gesture_visualizer.h"
#include "mobile/tutorial/toggle_holder.h"
#include "mobile/tutorial/touch_catcher.h"
#include "mobile/tutorial/touch_tutorial.h"
#include "mobile/tutorial/touch_tutorial_tap_target.h"
#include "platforms/input/control_scheme.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using enum TutorialState;
using Platforms::ClawTouchInput;
using Platforms::InputActionIds;
using Platforms::Runtime;

constexpr float kFadeSmoothTime = 0.2f;
constexpr float kFadeMaxSpeed = 10.0f;
constexpr int kNudgeVibrato = 2;

/// In these a gamepad has a button of its own, and a paw would mislead.
bool HidesGesturesFromGamepad(TutorialState state) {
    return state == PopupTapItem || state == PopupSwapList || state == PopupTapPerk || state == PopupRewardTapItem;
}

// Puts the common prefix before the key, so "ClawClose" becomes "Mobile/Tutorial/ClawClose".
// Callers that need lower case or a language override set it on the returned value.
TextCache Text(std::string_view key, ExpectedMobileAction action, InputActionIds input = InputActionIds::None) {
    return {"Mobile/Tutorial/" + std::string(key), action, input, false, {}};
}

void ShowText(Engine::Label& label, const TextCache& text) {
    label.SetText(BuildHintText(text));
    // Visibility follows the built text, so a text that comes out empty hides its label instead of
    // leaving an empty row.
    label.Owner().SetActive(!label.Text().empty());
}

}  // namespace

void TouchTutorial::Present() const {
    const Hint* hint = HintOf(_currentTutorialState);
    if (!hint) {
        PresentNothing();
        return;
    }
    // Stopped before PresentTexts, which may start the gesture of the new hint; stopping them
    // later would end that one too.
    _swipeGestureVisualizer->StopAnimation();
    _worldSwipeGestureVisualizer->StopAnimation();
    PresentTexts(*hint);
    _acceptButton->Owner().SetActive(hint->HasAcceptButton());
    // Only a box with an accept button takes the pointer. Under any other hint the touch must get
    // through, or the box would block the very action that it asks for.
    _canvasGroup->Interactable = _canvasGroup->BlocksPointer = hint->HasAcceptButton();
    _touchCatcher->Show(hint->HasCatcher());

    const bool isQuestion = hint->State == ClawDropQuestion;
    _dropToggleSettings->Owner().SetActive(isQuestion);
    if (isQuestion) {
        _dropToggleSettings->StartTask(_dropToggleSettings->DelayedActivation());
    }
    // Notices, tasks and remarks are forced to the full width. Gestures such as ClawMovement and
    // the claw drop question fit their content and are only capped.
    CalculateMaxWidth(hint->Kind != EHintKind::Gesture && !isQuestion);
}

// The box keeps its text and place while it fades.
void TouchTutorial::PresentNothing() const {
    _leftArrow->SetActive(false);
    _rightArrow->SetActive(false);
    _swipeGestureVisualizer->StopAnimation();
    _worldSwipeGestureVisualizer->StopAnimation();
    // The alpha falls gradually in Fade, so without this a box that is still fading out would go
    // on taking taps.
    _canvasGroup->Interactable = _canvasGroup->BlocksPointer = false;
    _touchCatcher->Show(false);
}

void TouchTutorial::PresentTexts(const Hint& hint) const {
    TextCache text = Text(hint.Key, hint.Action, hint.InputAction);
    // Cleared first, because most branches below set no second line and the one from the previous
    // hint would stay.
    SetAdditionalHintText({});
    if (Platforms::UsesGamepad()) {
        // With a gamepad this step needs two texts: the one about the item list takes the main
        // line, and the hint's own moves to the second.
        if (hint.State == RecycleReturnItem) {
            SetAdditionalHintText(text);
            text = Text("RecycleReturnItemControllerAddition", hint.Action, InputActionIds::SelectRightItemList);
        }
    } else if (hint.State == ClawDrop) {
        // PresentClawDrop sets both lines itself. The return keeps the final SetHintText from
        // overwriting its choice.
        PresentClawDrop(text);
        return;
    } else if (hint.State == RecycleReturnItem) {
        // The hint's action stays Tap; PressOn is named for the language key FR alone.
        text.ActionLanguageOverride = {{{"FR", ExpectedMobileAction::PressOn}}};
    } else if (hint.Kind == EHintKind::Gesture) {
        // ClawDrop was handled above, so only MapMovement and ClawMovement get here, and both are
        // swipes.
        _swipeGestureVisualizer->PlayAnimation(SwipeState::SwipeRight);
        if (hint.State == ClawMovement) {
            TextCache addition = Text("ClawMovementAddition", ExpectedMobileAction::Tap);
            addition.ForceActionLowerCase = true;
            SetAdditionalHintText(addition);
        }
    }
    SetHintText(text);
}

// Takes the text by value, since two of the modes change it. Button swaps in another text and
// plays no gesture, DoubleTap keeps the key but changes the action, and Tap uses the hint as it
// stands in the table.
void TouchTutorial::PresentClawDrop(TextCache text) const {
    switch (Runtime::Settings->ActiveSettings.ClawTouchInput) {
        case ClawTouchInput::Button:
            text = Text("ClawDropButton", ExpectedMobileAction::Tap);
            break;
        case ClawTouchInput::DoubleTap:
            text.ExpectedMobileAction = ExpectedMobileAction::DoubleTap;
            _swipeGestureVisualizer->PlayAnimation(SwipeState::DoubleClick);
            break;
        case ClawTouchInput::Tap:
            _swipeGestureVisualizer->PlayAnimation(SwipeState::Click);
            break;
    }
    SetHintText(text);
    SetAdditionalHintText(Text("ClawClose", ExpectedMobileAction::Tap));
}

void TouchTutorial::SetHintText(const TextCache& text) const {
    ShowText(*_text, text);
}

void TouchTutorial::SetAdditionalHintText(const TextCache& text) const {
    ShowText(*_additionalText, text);
}

void TouchTutorial::UpdateTapGuide() const {
    const TutorialState state = _currentTutorialState;
    const TouchTutorialTapTarget* target = TouchTutorialTapTarget::TryGetTapTarget(state);
    // The target is tested first, so the hint is read only for a state that has one registered.
    // With a gamepad, PopupTapItem shows no guide while RecycleTapItem still does.
    const bool isShown =
        target && HintOf(state)->HasTapGuide() && !(Platforms::UsesGamepad() && HidesGesturesFromGamepad(state));
    _worldSwipeGestureVisualizer->PlayAnimation(isShown ? SwipeState::Click : SwipeState::None);
    if (isShown) {
        // Covered anew on each call, so the animation follows a target that moves.
        _worldSwipeGestureVisualizer->CoverTarget(target->Rect());
    }
}

void TouchTutorial::Fade() {
    // The step is fixed at the physics step, so the smoothing time holds only if this runs once
    // per physics step. The velocity member carries the motion between calls, which lets a fade
    // turn round halfway without a jump.
    _canvasGroup->Alpha = Engine::SmoothDamp(_canvasGroup->Alpha, ShouldBeVisible() ? 1.0f : 0.0f, _canvasAlphaVelocity,
                                             kFadeSmoothTime, Engine::kPhysicsStep, kFadeMaxSpeed);
}

void TouchTutorial::Nudge() const {
    // A punch that is still running is ended first, so that two never work on the same scale
    // together.
    Engine::Tweens::Kill(*_scaleTarget, true);
    Engine::Tweens::PunchScale(*_scaleTarget, Engine::Vec2(_punchStrength), _punchDuration, kNudgeVibrato, 0.0f)
        .UseRealTime();
}

}  // namespace Mobile
