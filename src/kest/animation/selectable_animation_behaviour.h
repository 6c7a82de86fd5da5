#pragma once

#include "engine/ui/selectable.h"
#include "kest/animation/animation_behaviour.h"

namespace Kest {

/// Plays one animation when the control on its object becomes interactable, and another when it stops being so.
class SelectableAnimationBehaviour : public Engine::Component {
    REFLECT(SelectableAnimationBehaviour, Engine::Component);

    static inline Engine::Event<bool> OnIsInteractableChanged;

    Engine::Ref<AnimationBehaviour> Interactive;
    Engine::Ref<AnimationBehaviour> NonInteractive;

    bool IsInteractable() const { return _isInteractable; }

protected:
    void OnCreate() override { _control = Owner().Get<Engine::Selectable>(); }
    void OnEnable() override;
    virtual void OnInteractableChanged(bool interactable);
    virtual void ResetAnimation();

    bool IsControlInteractable() const { return _control && _control->Interactable; }
    /// Plays `animation` from the present values, unless it is missing or under way, and aborts its opposite.
    static void PlayInsteadOf(AnimationBehaviour* animation, AnimationBehaviour* opposite,
                              AnimationBehaviour::AnimationCallbackHandler callback = {});

private:
    void LateUpdate() override { FollowControl(); }
    void FollowControl();
    void TryExecuteAnimationInteractive();
    void TryExecuteAnimationNonInteractive();

    bool _interactive = true;  ///< Whether the two animations play at all.
    bool _isInteractable = false;
    Engine::Ref<Engine::Selectable> _control;
};

/// Adds animations for the pointer. A press always plays to its end before the release plays.
class ButtonAnimationBehaviour final : public SelectableAnimationBehaviour, public Engine::PointerHandler {
    REFLECT(ButtonAnimationBehaviour, SelectableAnimationBehaviour);

    Engine::Ref<AnimationBehaviour> PointerDown;
    Engine::Ref<AnimationBehaviour> PointerUp;
    Engine::Ref<AnimationBehaviour> PointerEnter;
    Engine::Ref<AnimationBehaviour> PointerExit;

    bool IsPressed() const { return _isPressed; }
    bool IsEntered() const { return _isEntered; }

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnInteractableChanged(bool interactable) override;
    void ResetAnimation() override;

    void TryEnter();
    void TryExit();
    void TryDown();
    void TryUp();

    bool _enterExit = true;
    bool _downUp = true;
    bool _isDown = false;
    bool _isPressed = false;
    bool _isEntered = false;
};

}  // namespace Kest
