#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class LayoutElement;
class RectTransform;
}  // namespace Engine

namespace Mobile {

enum class SwipeState {
    None = 0,
    SwipeHorizontal = 1,
    SwipeVertical = 2,
    SwipeRight = 3,
    SwipeLeft = 4,
    SwipeDown = 5,
    SwipeUp = 6,
    Click = 7,
    DoubleClick = 8,
};

/// Acts a gesture out, over and over, in real time. Its object is off while it has none to show.
class SwipeGestureVisualizer final : public Engine::Component {
    REFLECT(SwipeGestureVisualizer, Engine::Component);

    SwipeState CurrentSwipeState() const { return _currentSwipeState; }
    /// The gesture that already plays goes on undisturbed.
    void PlayAnimation(SwipeState state);
    void StopAnimation();
    /// Lays the visual over a rectangle of any canvas, as the screen shows it now.
    void CoverTarget(const Engine::RectTransform& target) const;

private:
    void Start() override;

    void BuildSequence();
    void AppendSwipe(Engine::Vec2 anchor) const;
    void AppendPress(float holdSeconds, bool startsInvisible, bool fadesOut) const;
    Engine::Tween Fade(float from, float to, float seconds) const;
    void ResetVisual() const;

    Engine::Ref<Engine::RectTransform> _visualTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    float _swipeDuration = 1.0f;
    float _fadeInDuration = 1.0f;
    float _fadeOutDuration = 1.0f;
    float _waitDuration = 1.0f;
    Engine::EEase _moveEase = Engine::EEase::OutQuad;
    Engine::EEase _fadeEase = Engine::EEase::InSine;

    SwipeState _currentSwipeState = SwipeState::None;
    Engine::Tween _sequence;
};

}  // namespace Mobile
