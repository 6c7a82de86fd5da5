#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "mobile/tutorial/tutorial_steps.h"

namespace Engine {
class CanvasGroup;
class Label;
class LayoutElement;
class RectTransform;
}  // namespace Engine

namespace UI {
class ExposedButton;
}

namespace Mobile {

class SwipeGestureVisualizer;
class ToggleHolder;
class TouchCatcher;

/// Teaches a phone player the controls and the screens, one hint at a time. A step begins when its screen is reached,
/// ends when the player does what it asks, and is then saved with the progress. Leaving a screen abandons the rest of
/// its chain; only the fight's is taken up again.
///
/// It sits on the hint's box, which it moves about. `touch_tutorial_hints.cpp` fills the box, and
/// `touch_tutorial_placement.cpp` places it.
class TouchTutorial final : public Engine::Component {
    REFLECT(TouchTutorial, Engine::Component);

    /// Null outside a phone's run.
    static inline Engine::Ref<TouchTutorial> Instance;
    /// Raised before the next step is chosen.
    static inline Engine::Event<TutorialState> OnTutorialStepCompleted;

    TutorialState CurrentTutorialState() const { return _currentTutorialState; }
    /// Shows the step, completed or not.
    void SetCurrentTutorialState(TutorialState state);
    /// Shows the step, or nothing if it is completed.
    void SetCurrentUncompletedTutorialState(TutorialState state);
    bool IsStateCompleted(TutorialState state) const;
    /// Does nothing, and answers false, unless it is the current step.
    bool TryCompleteState(TutorialState state);
    /// The current step stays; the chains start over with the next screen.
    void ResetTutorialSteps();

    /// The button that the current hint stands beside, if any.
    UI::ExposedButton* PointedButton() const;
    UI::ExposedButton& AcceptButton() const;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    /// After the screens, so that it sees the tap targets where this frame has put them.
    Engine::EUpdateOrder UpdateOrder() const override { return Engine::EUpdateOrder::Last; }

    void ListenToGame();
    void OnScreenEntered(GameState screen);
    void OnScreenLeft(GameState screen);
    void OnTouchCatched();
    TutorialState NextState(const TutorialStateChain& chain) const;
    TutorialState NextStateOnScreen() const;
    bool ShouldBeVisible() const;
    bool IsCurrentStepDone();
    bool HasClawMovedRight();

    void Present() const;
    void PresentNothing() const;
    void PresentTexts(const Hint& hint) const;
    void PresentClawDrop(TextCache text) const;
    void SetHintText(const TextCache& text) const;
    void SetAdditionalHintText(const TextCache& text) const;
    void UpdateTapGuide() const;
    void Fade();
    void Nudge() const;

    void CalculateMaxWidth(bool force) const;
    void PositionHint() const;
    void KeepOffTapTarget() const;
    void PositionHintBesideScreenPoint(Engine::Vec2 point, float offset) const;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Label> _additionalText;
    Engine::Ref<UI::ExposedButton> _acceptButton;
    Engine::Ref<ToggleHolder> _dropToggleSettings;
    Engine::Ref<Engine::SceneObject> _leftArrow;
    Engine::Ref<Engine::SceneObject> _rightArrow;
    Engine::Ref<SwipeGestureVisualizer> _swipeGestureVisualizer;       ///< In the box.
    Engine::Ref<SwipeGestureVisualizer> _worldSwipeGestureVisualizer;  ///< Over the tap target.
    Engine::Ref<TouchCatcher> _touchCatcher;
    Engine::Ref<Engine::RectTransform> _spotlight;  ///< A hole in the catcher, over the pointed button.
    Engine::Ref<Engine::SceneObject> _scaleTarget;  ///< What a touch on the catcher nudges.
    float _punchStrength = 0.1f;
    float _punchDuration = 0.2f;
    float _maxWidth = 600.0f;
    float _clawTargetRightPosition = 0.0f;  ///< World units from the claw's left limit.
    bool _completeTutorialStepOnTouchCatched = false;

    std::vector<TutorialState> _completedStates;
    TutorialState _currentTutorialState = TutorialState::None;
    Engine::Vec2Int _characterStartingPosition{0};
    bool _clawSwipeRightCompleted = false;
    float _canvasAlphaVelocity = 0.0f;
};

}  // namespace Mobile
