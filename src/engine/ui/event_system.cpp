/*
 * Passes a frame's input on to the interface: touches, then the mouse, then directions and Submit.
 * Pointers go through a `PointerTracker` each, while keys and gamepads act on the enabled controls
 * of the selected object. Navigation runs last, so it already sees a selection that a press in the
 * same frame has made. Everything shares one state, which lasts until `Reset`.
 */
#include "engine/ui/event_system.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_tracker.h"
#include "engine/ui/selectable.h"

namespace Engine::EventSystem {
namespace {

constexpr float kMoveDeadZone = 0.5f;
// A held direction moves at 0, then about 0.4, 0.52 and 0.64 after the press.
constexpr double kFirstRepeatDelay = 0.4;
constexpr double kRepeatDelay = 0.12;

struct State {
    Ref<SceneObject> Selected;
    // Holds back Submit, and also directions unless the object lies in a `NavigationScope`.
    bool IsSelectedByPointer = false;

    PointerTracker Mouse{PointerEvent::kMouse};
    // One for each finger that is down, dropped when its touch ends or is cancelled.
    std::vector<PointerTracker> Fingers;
    Vec2 LastMousePosition{0.0f};
    bool IsMouseAllowed = true;
    /// A mouse that has not moved since the start, or since a touch, points at nothing.
    bool IsMouseInUse = false;

    std::optional<EDirection> HeldDirection;
    double NextMoveTime = 0.0;
};

State& Current() {
    static State state;
    return state;
}

template <class Action>
void ForControlsOf(const SceneObject* object, const Action& action) {
    // A null object gives an empty list, so callers need no check. Whether a control is enabled is
    // asked just before its turn, so one that an earlier handler has disabled is passed over.
    for (Selectable* control : object ? object->GetAll<Selectable>() : std::vector<Selectable*>()) {
        if (control->IsActiveAndEnabled()) {
            Log::Guarded([&] { action(*control); });
        }
    }
}

void DispatchTouches(State& state) {
    for (const Touch& touch : Input::Touches()) {
        auto finger = std::ranges::find(state.Fingers, touch.FingerId, &PointerTracker::PointerId);
        if (finger == state.Fingers.end()) {
            finger = state.Fingers.emplace(finger, touch.FingerId);
        }
        // The tracker moves before it presses or releases, so both happen at the finger's current
        // position.
        finger->MoveTo(touch.Position);
        if (touch.Phase == ETouchPhase::Began) {
            finger->Press(EMouseButton::Left);
        } else if (touch.Phase == ETouchPhase::Ended || touch.Phase == ETouchPhase::Canceled) {
            finger->Release(EMouseButton::Left, touch.Phase == ETouchPhase::Ended);
            finger->Leave();
            state.Fingers.erase(finger);
        }
    }
}

void DispatchMouse(State& state) {
    const Vec2 position = Input::MousePosition();
    const bool hasMoved = std::exchange(state.LastMousePosition, position) != position;
    const bool isPressed = Input::MouseDown(EMouseButton::Left) || Input::MouseDown(EMouseButton::Right);
    const bool wasInUse = state.IsMouseInUse;
    // Any touch takes the mouse out of use, and it stays so until it moves or is clicked with no
    // finger down. This is kept up to date even while the mouse is not allowed.
    state.IsMouseInUse = (wasInUse || hasMoved || isPressed) && Input::Touches().empty();
    if (!state.IsMouseInUse || !state.IsMouseAllowed) {
        state.Mouse.Leave();
        return;
    }
    state.Mouse.MoveTo(position);
    for (const EMouseButton button : {EMouseButton::Left, EMouseButton::Right, EMouseButton::Middle}) {
        if (Input::MouseDown(button)) {
            state.Mouse.Press(button);
        } else if (Input::MouseUp(button)) {
            state.Mouse.Release(button);
        }
    }
    if (Input::MouseScroll() != Vec2(0.0f)) {
        state.Mouse.Scroll(Input::MouseScroll());
    }
}

std::optional<EDirection> ReadDirection() {
    const Vec2 axis(Input::Axis(EMenuAction::Horizontal), Input::Axis(EMenuAction::Vertical));
    // The length counts both axes together: 0.4 on each gives 0.57 and passes.
    if (glm::length(axis) < kMoveDeadZone) {
        return std::nullopt;
    }
    if (std::abs(axis.x) > std::abs(axis.y)) {
        return axis.x > 0.0f ? EDirection::Right : EDirection::Left;
    }
    return axis.y > 0.0f ? EDirection::Up : EDirection::Down;
}

void DispatchNavigation(State& state) {
    const std::optional<EDirection> direction = ReadDirection();
    // Turning from right to up counts as new and moves at once. Letting go is stored too, so the
    // same direction pressed again does not wait for the repeat.
    const bool isNew = std::exchange(state.HeldDirection, direction) != direction;
    // A button clicked during play must not start a walk through the controls when the same keys steer.
    const bool canMove =
        state.Selected && (!state.IsSelectedByPointer || state.Selected->GetInParents<NavigationScope>());
    if (direction && canMove && (isNew || Time::RealNow() >= state.NextMoveTime)) {
        state.NextMoveTime = Time::RealNow() + (isNew ? kFirstRepeatDelay : kRepeatDelay);
        ForControlsOf(state.Selected, [&](Selectable& control) { control.OnMove(*direction); });
    }
    if (Input::ActionDown(EMenuAction::Submit) && !state.IsSelectedByPointer) {
        ForControlsOf(state.Selected, [](Selectable& control) { control.OnSubmit(); });
    }
}

}  // namespace

SceneObject* Selected() {
    return Current().Selected;
}

void SetSelected(SceneObject* object, bool byPointer) {
    State& state = Current();
    // The same object selected in another way goes on, so that its controls hear of the change in
    // `OnSelect`, without an `OnDeselect`.
    if (object == state.Selected.Get() && byPointer == state.IsSelectedByPointer) {
        return;
    }
    // The state changes before any handler runs, so a handler that asks for the selection gets the
    // new one.
    const SceneObject* previous = std::exchange(state.Selected, object);
    state.IsSelectedByPointer = byPointer;
    if (previous != object) {
        ForControlsOf(previous, [](Selectable& control) { control.OnDeselect(); });
    }
    ForControlsOf(state.Selected, [byPointer](Selectable& control) { control.OnSelect(byPointer); });
}

bool IsPointerOverInterface() {
    // Colliders do not count here, although `TopHit` can find them.
    return !GraphicsAt(Input::PointerPosition()).empty();
}

void SetMouseAllowed(bool allowed) {
    Current().IsMouseAllowed = allowed;
}

void Dispatch() {
    State& state = Current();
    DispatchTouches(state);
    DispatchMouse(state);
    DispatchNavigation(state);
}

void Reset() {
    // This also allows the mouse again if it had been turned off.
    Current() = {};
}

}  // namespace Engine::EventSystem
