/*
 * Turns raw touches, or the mouse when there are none, into a touch type, one-frame edges, a swipe
 * direction and pinch values. Update picks one of three evaluators by the number of touches. One
 * finger and the mouse share BeginContact, CheckLongPress and Classify, while two or more fingers
 * go through EvaluatePinch. Claw grabs and game states come in by event and adjust the touch
 * target and whether long presses are looked for.
 */
#include "mobile/input/touch_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/input/touch_claw_drag.h"
#include "ui/popups/shared_popups.h"

namespace Mobile {

using Engine::ETouchPhase;
using Engine::Input;
using Engine::Vec2;

FIELDS(TouchController) {
    FIELD(_checkTwoFingerGestures);
    FIELD(_minHoldThreshold);
    FIELD(_minDoubleTapThreshold);
    FIELD(_minPinchThreshold);
    FIELD(_swipeDeadZone);
    FIELD(_swipeDeadZonePixel);
    FIELD(_swipeMaxRange);
    FIELD(_uiLayer);
    FIELD(_enableDebug);
    FIELD(_debugText);
}

void TouchController::OnCreate() {
    if (Instance) {
        Engine::Destroy(Owner());
        return;
    }
    Instance = this;
    Engine::KeepAcrossScenes(Owner());
    TouchClawDrag::OnClawSwipeTriggered.Subscribe(this, &TouchController::OnClawPressed);
    // Long presses are looked for in reward popups and switched off again on entering another
    // state.
    GameStateInterpreter::OnStateEnter.Subscribe(
        this, [this](GameState state) { _checkLongPress = state == GameState::PopupReward; });
}

void TouchController::Start() {
    if (_debugText) {
        _debugText->Owner().SetActive(_enableDebug);
    }
}

void TouchController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void TouchController::OnClawPressed(bool grabbed) {
    // Letting go is ignored here; the target returns to Default once neither a touch nor the mouse
    // button is down.
    if (grabbed) {
        _touchTarget = TouchTarget::Claw;
    }
}

void TouchController::Update() {
    const std::vector<Engine::Touch>& touches = Input::Touches();
    if (touches.empty()) {
        EvaluateMouse();
    } else if (Input::IsTouchSupported()) {
        // The lone finger is judged by its phase, several fingers by their distance and releases.
        touches.size() > 1 ? EvaluateTwoFingers(touches) : EvaluateOneFinger(touches.front());
        _isMouseSimulation = false;
    }
    if (_enableDebug && _debugText) {
        _debugText->SetText(DebugString());
    }
}

float TouchController::TouchDuration() const {
    return TouchActive() ? static_cast<float>(Engine::Time::RealNow() - _touchStartTime) : 0.0f;
}

bool TouchController::IsOverUi(Vec2 position) const {
    return std::ranges::any_of(Engine::EventSystem::GraphicsAt(position),
                               [this](const Engine::SceneObject* hit) { return _uiLayer.Contains(hit->Layer()); });
}

// These flags mark moments, so they are cleared before each evaluation and set again if the moment
// occurs.
void TouchController::ClearEdges() {
    _pressDown = _pressUp = _swipeRelease = _swipeStart = false;
}

void TouchController::BeginContact() {
    _touchType = IsOverUi(_screenPosition) ? TouchType::Ui : TouchType::ShortPress;
    _pressDown = true;
    _touchStartScreenPosition = _screenPosition;
    // Also the reference for the hold time and for the next tap's double-tap test.
    _touchStartTime = Engine::Time::RealNow();
}

void TouchController::EvaluateOneFinger(const Engine::Touch& touch) {
    ClearEdges();
    _screenPosition = touch.Position;
    switch (touch.Phase) {
        case ETouchPhase::Began: {
            // Must be worked out before BeginContact overwrites the start time. It runs from press
            // to press: with a threshold of 0.3, presses at 10.0 and 10.2 belong together.
            const bool followsAnother = Engine::Time::RealNow() - _touchStartTime <= _minDoubleTapThreshold;
            BeginContact();
            // Kept apart from the type, which may change during the touch, so that a release can
            // still be put down to the UI.
            _overUi = Is(TouchType::Ui);
            _pressActive = true;
            _touchMovement = Vec2(0.0f);
            _touchType = followsAnother && !_overUi ? TouchType::DoubleShortTap : _touchType;
            break;
        }
        case ETouchPhase::Moved:
            // Adds up the frame deltas, so a slow drag leaves the dead zone as surely as a quick
            // one.
            _touchMovement += touch.Delta;
            Classify(_touchMovement, false);
            break;
        case ETouchPhase::Stationary:
            // Tested before the movement, so that a finger held long enough becomes a long press
            // first.
            CheckLongPress();
            Classify(_touchMovement, false);
            break;
        case ETouchPhase::Ended:
            CheckLongPress();
            _swipeRelease = Classify(_touchMovement, true);
            _pressUp = true;
            _pressActive = false;
            UI::HideMouseToolTip();
            break;
        // Ends the press without a release edge, so nothing is triggered by a touch that the
        // system took away.
        case ETouchPhase::Canceled:
            _pressActive = false;
            break;
    }
}

void TouchController::CheckLongPress() {
    if (_checkLongPress && TouchTypeUndefined() && Engine::Time::RealNow() - _touchStartTime >= _minHoldThreshold) {
        _touchType = TouchType::LongPress;
    }
}

// Turns a movement into type, direction and magnitude. It returns false just for a release inside
// the dead zone, which is a tap and no swipe.
bool TouchController::Classify(Vec2 movement, bool isReleased) {
    const bool isInside = glm::length(movement) <= _swipeDeadZone;
    // A second tap that travels far enough becomes a swipe after all.
    if (!isInside && (TouchTypeUndefined() || Is(TouchType::DoubleShortTap))) {
        _touchType = TouchType::Swipe;
        _swipeStart = true;
    }
    if (isReleased && isInside) {
        if (TouchTypeUndefined()) {
            _touchType = _overUi ? TouchType::Ui : TouchType::ShortPress;
        }
        return false;
    }
    // On release or on the map the larger axis wins, with ties going to the vertical; otherwise
    // only the horizontal is read. With a dead zone of 20, a movement of (30, -50) gives (0, -1)
    // on release, but while held elsewhere it sets x to 1 and leaves y alone.
    const bool usesBothAxes = isReleased || GameStateInterpreter::CurrentGameState() == GameState::Map;
    const int axis = usesBothAxes && std::abs(movement.y) >= std::abs(movement.x) ? 1 : 0;
    if (usesBothAxes) {
        _swipeDirection[1 - axis] = 0;
    }
    _swipeDirection[axis] = (movement[axis] > _swipeDeadZone ? 1 : 0) - (movement[axis] < -_swipeDeadZone ? 1 : 0);
    const float distance = std::abs(_screenPosition[axis] - _touchStartScreenPosition[axis]);
    // With limits of 20 and 220 pixels, a distance of 120 gives 0.5.
    _clampedMagnitude = Engine::InverseLerp(_swipeDeadZonePixel, _swipeMaxRange, distance);
    return true;
}

void TouchController::EvaluateTwoFingers(const std::vector<Engine::Touch>& touches) {
    constexpr std::size_t kFingersThatPinch = 3;
    // A pinch once recognised stays one; otherwise several fingers count as a double tap until
    // they move far enough.
    _touchType = Is(TouchType::Pinch) ? TouchType::Pinch : TouchType::DoubleTap;
    _pinchDown = _pinchUp = false;
    for (std::size_t i = 0; i < std::min(touches.size(), kFingersThatPinch); ++i) {
        // The first finger goes first, because the others are measured against the positions it
        // stores.
        EvaluatePinch(touches[i], i == 0);
    }
    if (std::ranges::count(touches, ETouchPhase::Ended, &Engine::Touch::Phase) > 0) {
        const double now = Engine::Time::RealNow();
        // The exchange hands back the previous release while storing this one. With a threshold of
        // 0.3, releases at 5.0 and 5.2 compare 4.9 with 5.0 and count. The flag then stays set
        // until the mouse path clears it.
        _doubleTapUp |= now - _minDoubleTapThreshold <= std::exchange(_doubleTapReleaseTime, now);
    }
}

void TouchController::EvaluatePinch(const Engine::Touch& touch, bool isFirstFinger) {
    if (touch.Phase == ETouchPhase::Ended || touch.Phase == ETouchPhase::Canceled) {
        // The type is left at Pinch, so the end of a pinch can be told from that of a double tap.
        _pinchUp = Is(TouchType::Pinch);
        _pinchActive = false;
        _pinchDelta = 0.0f;
    } else if (isFirstFinger) {
        // Also while it rests, or the other finger would be measured from wherever this one last moved.
        _touch1Pos = touch.Position;
        _touch1PrevPos = touch.Position - touch.Delta;
    } else if (touch.Phase == ETouchPhase::Moved) {
        // Adds the old distance minus the new: closing from 300 to 280 adds 20, and spreading
        // counts as negative.
        _pinchDelta +=
            glm::distance(_touch1PrevPos, touch.Position - touch.Delta) - glm::distance(_touch1Pos, touch.Position);
        // Compares the sum of all frames, so a slow pinch counts too, and the type test lets it
        // begin just once.
        if (std::abs(_pinchDelta) > _minPinchThreshold && !Is(TouchType::Pinch)) {
            _pinchDown = _pinchActive = true;
            _touchType = TouchType::Pinch;
        }
    }
}

void TouchController::EvaluateMouse() {
    constexpr Engine::EMouseButton kButton = Engine::EMouseButton::Left;
    ClearEdges();
    _swipeDirection = Engine::Vec2Int(0);
    // With no touches left, whatever the finger paths had set is cleared here.
    _pressActive = _doubleTapUp = _pinchDown = _pinchUp = _pinchActive = false;
    _screenPosition = Input::MousePosition();
    if (Input::MouseDown(kButton)) {
        BeginContact();
        _isMouseSimulation = true;
    }
    _pressUp = _swipeRelease = Input::MouseUp(kButton);
    if (Input::MouseHeld(kButton)) {
        CheckLongPress();
        // The mouse gives no deltas here, so the movement is the whole way from where the button
        // went down.
        Classify(_screenPosition - _touchStartScreenPosition, false);
    } else if (!_pressUp) {
        _touchType = TouchType::None;
        _touchTarget = TouchTarget::Default;
    }
}

std::string TouchController::DebugString() const {
    return fmt::format(
        "screenPos {0} magnitude {1} \npinchActive {2} pinchDirection {3} \npinchUp {4} pinchDown {5} \n"
        "pDown {6} pUp {7} pActive {8}\nrSwipe: {9} release {10}\nlSwipe: {11} release {12}\n"
        "dSwipe {13} release {14}\nuSwipe {15} release {16}",
        fmt::format("({:.2f}, {:.2f})", _screenPosition.x, _screenPosition.y), ClampedMagnitude(), PinchActive(),
        PinchDirection(), PinchUp(), PinchDown(), PressDown(), PressUp(), PressActive(), RightSwipe(),
        RightSwipeRelease(), LeftSwipe(), LeftSwipeRelease(), DownSwipe(), DownSwipeRelease(), UpSwipe(),
        UpSwipeRelease());
}

}  // namespace Mobile
