/*
 * Watches a control's interactable flag in `LateUpdate` and plays the matching animation when it
 * changes; the button kind adds hovering and pressing. Animations start through `PlayInsteadOf`,
 * so they carry on from the present values. For a press, `_isPressed` follows the pointer, while
 * `_isDown` tells that the press animation has played to its end.
 */
#include "kest/animation/selectable_animation_behaviour.h"

#include "engine/assets/fields.h"

namespace Kest {

FIELDS(SelectableAnimationBehaviour) {
    FIELD(_interactive).As("PlaysInteractive");
    FIELD(Interactive);
    FIELD(NonInteractive);
}

void SelectableAnimationBehaviour::OnEnable() {
    // Must come first: it updates `_isInteractable`, by which `ResetAnimation` picks the animation
    // to show finished.
    FollowControl();
    ResetAnimation();
}

void SelectableAnimationBehaviour::FollowControl() {
    const bool interactable = IsControlInteractable();
    // The field starts as false, so a control that is interactable when first enabled counts as a
    // change.
    if (std::exchange(_isInteractable, interactable) != interactable) {
        OnIsInteractableChanged.Raise(interactable);
        OnInteractableChanged(interactable);
    }
}

void SelectableAnimationBehaviour::OnInteractableChanged(bool interactable) {
    if (interactable) {
        TryExecuteAnimationInteractive();
    } else {
        TryExecuteAnimationNonInteractive();
    }
}

void SelectableAnimationBehaviour::TryExecuteAnimationInteractive() {
    if (_interactive && IsControlInteractable()) {
        PlayInsteadOf(Interactive, NonInteractive);
    }
}

void SelectableAnimationBehaviour::TryExecuteAnimationNonInteractive() {
    if (_interactive && !IsControlInteractable()) {
        PlayInsteadOf(NonInteractive, Interactive);
    }
}

void SelectableAnimationBehaviour::ResetAnimation() {
    AnimationBehaviour* current = _isInteractable ? Interactive : NonInteractive;
    if (current && current->IsInitialized()) {
        // Clears `IsRunning`, which `ExecuteAnimationImmediate` leaves alone. Left set, it would
        // make `PlayInsteadOf` refuse this animation later.
        current->Abort();
        current->ExecuteAnimationImmediate();
    }
}

void SelectableAnimationBehaviour::PlayInsteadOf(AnimationBehaviour* animation, AnimationBehaviour* opposite,
                                                 AnimationBehaviour::AnimationCallbackHandler callback) {
    if (!animation || animation->IsRunning()) {
        return;
    }
    if (opposite && opposite->IsRunning()) {
        opposite->Abort();
    }
    animation->Execute(false, std::move(callback));
}

FIELDS(ButtonAnimationBehaviour) {
    FIELD(_enterExit);
    FIELD(_downUp);
    FIELD(PointerDown);
    FIELD(PointerUp);
    FIELD(PointerEnter);
    FIELD(PointerExit);
}

void ButtonAnimationBehaviour::OnEnable() {
    // Cleared before the base class runs, as that may call `TryEnter`, which would play the hover
    // for a pointer seen before the object was disabled.
    _isPressed = _isEntered = false;
    Super::OnEnable();
}

void ButtonAnimationBehaviour::OnPointerEnter(const Engine::PointerEvent&) {
    _isPressed = _isEntered = true;
    TryEnter();
}

void ButtonAnimationBehaviour::OnPointerExit(const Engine::PointerEvent&) {
    _isPressed = _isEntered = false;
    TryExit();
    TryUp();
}

void ButtonAnimationBehaviour::OnPointerDown(const Engine::PointerEvent&) {
    _isPressed = true;
    TryDown();
}

void ButtonAnimationBehaviour::OnPointerUp(const Engine::PointerEvent&) {
    _isPressed = false;
    TryUp();
}

void ButtonAnimationBehaviour::TryEnter() {
    if (_enterExit && _isEntered && IsControlInteractable()) {
        PlayInsteadOf(PointerEnter, PointerExit);
    }
}

void ButtonAnimationBehaviour::TryExit() {
    // Also plays with the pointer still inside, if the control has stopped being interactable.
    if (_enterExit && !(_isEntered && IsControlInteractable())) {
        PlayInsteadOf(PointerExit, PointerEnter);
    }
}

void ButtonAnimationBehaviour::TryDown() {
    if (!_downUp || !_isPressed || !IsControlInteractable()) {
        return;
    }
    // In a quick click the pointer is released while this still plays, and `TryUp` does nothing
    // because `_isDown` is false. The callback then sets it and calls `TryUp` again, so the
    // release follows the finished press.
    PlayInsteadOf(PointerDown, PointerUp, [self = Engine::Ref(this)] {
        self->_isDown = true;
        if (!self->_isPressed || !self->IsControlInteractable()) {
            self->TryUp();
        }
    });
}

void ButtonAnimationBehaviour::TryUp() {
    if (_downUp && PointerDown && !(PointerDown->IsRunning() && _isEntered) && !_isPressed && _isDown) {
        PlayInsteadOf(PointerUp, nullptr, [self = Engine::Ref(this)] { self->_isDown = false; });
    }
}

void ButtonAnimationBehaviour::OnInteractableChanged(bool interactable) {
    if (interactable) {
        TryEnter();
    } else {
        TryUp();
        TryExit();
    }
    Super::OnInteractableChanged(interactable);
}

void ButtonAnimationBehaviour::ResetAnimation() {
    // Press and hover go back to their start values before the base class shows its end values,
    // which therefore win where both animate the same property.
    for (AnimationBehaviour* animation : {PointerDown.Get(), PointerEnter.Get()}) {
        if (animation && animation->IsInitialized()) {
            animation->ResetBehaviour();
        }
    }
    Super::ResetAnimation();
}

}  // namespace Kest
