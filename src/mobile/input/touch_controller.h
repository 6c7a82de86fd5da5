#pragma once

#include <string>
#include <vector>

#include "engine/input/controls.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {
class Label;
}

namespace Mobile {

enum class TouchType {
    None = 0,
    Swipe = 1,
    ShortPress = 2,
    LongPress = 3,       ///< Only while the reward popup is shown.
    DoubleTap = 4,       ///< Two fingers.
    DoubleShortTap = 5,  ///< One finger, soon after another press began.
    Ui = 6,              ///< Began over the interface.
    Pinch = 7,
};

enum class TouchTarget { Default = 0, Claw = 1 };

/// Tells what the player's finger, or else the mouse, is doing. It updates before its readers, and what it says of one
/// frame ("Down", "Up", "Start", "Release") holds until its next update, and so through the physics steps between.
/// A contact that changes its type stops reporting as the old one at once.
class TouchController final : public Engine::Component {
    REFLECT(TouchController, Engine::Component);

    /// Null where there is no touch input. The first one survives scene loads; later ones remove themselves.
    static inline TouchController* Instance = nullptr;

    Mobile::TouchType TouchType() const { return _touchType; }
    Mobile::TouchTarget TouchTarget() const { return _touchTarget; }
    bool TouchActive() const { return !Is(TouchType::None); }
    bool TouchStart() const { return _pressDown; }
    bool TouchTypeUndefined() const { return Is(TouchType::None) || Is(TouchType::ShortPress); }
    bool ClawPressed() const { return _touchTarget == TouchTarget::Claw; }
    bool IsMouseSimulation() const { return _isMouseSimulation; }
    Engine::Vec2 ScreenPosition() const { return _screenPosition; }
    /// In real seconds.
    float TouchDuration() const;

    bool SwipeActive() const { return Is(TouchType::Swipe); }
    bool SwipeStart() const { return _swipeStart && SwipeActive(); }
    bool SwipeRelease() const { return _swipeRelease && SwipeActive(); }
    bool RightSwipe() const { return _swipeDirection.x > 0 && SwipeActive(); }
    bool LeftSwipe() const { return _swipeDirection.x < 0 && SwipeActive(); }
    bool UpSwipe() const { return _swipeDirection.y > 0 && SwipeActive(); }
    bool DownSwipe() const { return _swipeDirection.y < 0 && SwipeActive(); }
    bool RightSwipeRelease() const { return RightSwipe() && _swipeRelease; }
    bool LeftSwipeRelease() const { return LeftSwipe() && _swipeRelease; }
    bool UpSwipeRelease() const { return UpSwipe() && _swipeRelease; }
    bool DownSwipeRelease() const { return DownSwipe() && _swipeRelease; }
    /// The strength of the swipe, from 0 to 1.
    float ClampedMagnitude() const { return _clampedMagnitude; }

    bool PressDown() const { return _pressDown && Is(TouchType::ShortPress); }
    bool PressUp() const { return _pressUp && Is(TouchType::ShortPress); }
    bool PressActive() const { return _pressActive && Is(TouchType::ShortPress); }
    bool UiPressUp() const { return _pressUp && Is(TouchType::Ui); }
    bool LongPressDown() const { return _pressDown && Is(TouchType::LongPress); }
    bool LongPressUp() const { return _pressUp && Is(TouchType::LongPress); }
    bool LongPressActive() const { return _pressActive && Is(TouchType::LongPress); }
    bool DoublePressDown() const { return _pressDown && Is(TouchType::DoubleShortTap); }
    bool DoublePressUp() const { return _pressUp && Is(TouchType::DoubleShortTap); }
    bool DoublePressActive() const { return _pressActive && Is(TouchType::DoubleShortTap); }

    bool DoubleTapUp() const { return _doubleTapUp && _checkTwoFingerGestures; }
    bool PinchDown() const { return _pinchDown && Is(TouchType::Pinch); }
    bool PinchUp() const { return _pinchUp && Is(TouchType::Pinch); }
    bool PinchActive() const { return _pinchActive && Is(TouchType::Pinch); }
    /// 1 while the fingers have closed in, -1 while they have spread.
    int PinchDirection() const { return (_pinchDelta > 0.0f ? 1 : 0) - (_pinchDelta < 0.0f ? 1 : 0); }
    int EvaluatePinchInOut() const { return PinchDirection(); }

    std::string DebugString() const;

private:
    static constexpr double kLongAgo = -1e9;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::EUpdateOrder UpdateOrder() const override { return Engine::EUpdateOrder::TouchRecogniser; }

    bool Is(Mobile::TouchType type) const { return _touchType == type; }
    bool IsOverUi(Engine::Vec2 position) const;
    void ClearEdges();
    void BeginContact();
    void EvaluateOneFinger(const Engine::Touch& touch);
    void EvaluateTwoFingers(const std::vector<Engine::Touch>& touches);
    void EvaluatePinch(const Engine::Touch& touch, bool isFirstFinger);
    void EvaluateMouse();
    void CheckLongPress();
    /// The claw drag took hold of the claw, or let go of it.
    void OnClawPressed(bool grabbed);
    /// Answers whether the contact was more than a press.
    bool Classify(Engine::Vec2 movement, bool isReleased);

    bool _checkLongPress = false;
    bool _checkTwoFingerGestures = false;
    float _minHoldThreshold = 0.5f;
    float _minDoubleTapThreshold = 0.5f;
    float _minPinchThreshold = 2.0f;    ///< Pixels, as are the next three.
    float _swipeDeadZone = 0.1f;        ///< Beyond this a press is a swipe.
    float _swipeDeadZonePixel = 50.0f;  ///< From here to `_swipeMaxRange` a swipe grows to full strength.
    float _swipeMaxRange = 150.0f;
    Engine::LayerMask _uiLayer;
    bool _enableDebug = false;
    Engine::Ref<Engine::Label> _debugText;

    Mobile::TouchType _touchType = TouchType::None;
    Mobile::TouchTarget _touchTarget = TouchTarget::Default;
    Engine::Vec2 _screenPosition{0.0f};
    Engine::Vec2 _touchStartScreenPosition{0.0f};
    Engine::Vec2 _touchMovement{0.0f};
    Engine::Vec2Int _swipeDirection{0};
    Engine::Vec2 _touch1Pos{0.0f};
    Engine::Vec2 _touch1PrevPos{0.0f};
    double _touchStartTime = kLongAgo;
    double _doubleTapReleaseTime = kLongAgo;
    float _pinchDelta = 0.0f;
    float _clampedMagnitude = 0.0f;
    bool _pressDown = false;
    bool _pressUp = false;
    bool _pressActive = false;
    bool _overUi = false;  ///< Where the finger's contact began.
    bool _swipeStart = false;
    bool _swipeRelease = false;
    bool _doubleTapUp = false;
    bool _pinchDown = false;
    bool _pinchUp = false;
    bool _pinchActive = false;
    bool _isMouseSimulation = false;
};

}  // namespace Mobile
