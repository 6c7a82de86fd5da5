/*
 * Turns the raw moves, presses and releases of one pointer into events for the scene objects under
 * it. Moving refreshes the hit object, which a press then remembers together with whoever took it;
 * release and drag work from that memory rather than from what lies under the pointer now. Callers
 * must therefore move the pointer before pressing.
 */
#include "engine/ui/pointer_tracker.h"

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

/// How far a press must move to become a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.012f;

using Callback = void (PointerHandler::*)(const PointerEvent&);

/// True if one of the object's handlers has taken the event.
bool Send(const SceneObject* object, Callback callback, const PointerEvent& event) {
    if (!object) {
        return false;
    }
    bool isTaken = false;
    // Iterates over a copy, as a handler may add or remove components of its own object.
    for (Component* component : std::vector(object->Components())) {
        auto* handler = dynamic_cast<PointerHandler*>(component);
        if (handler && component->IsActiveAndEnabled()) {
            // Reset for each handler, so that one passing the event on does not speak for the
            // next. All handlers on the object are called, even after one has taken it.
            event.IsPassedOn = false;
            Log::Guarded([&] { (handler->*callback)(event); });
            isTaken = isTaken || !event.IsPassedOn;
        }
    }
    return isTaken;
}

/// Answers with the object that took the event.
SceneObject* Bubble(SceneObject* object, Callback callback, const PointerEvent& event) {
    while (object && !Send(object, callback, event)) {
        object = object->Parent();
    }
    return object;
}

SceneObject* CommonAncestor(SceneObject* a, const SceneObject* b) {
    // Pressing on one child of a button and releasing on another thus yields the button. Without a
    // second object there is no common one.
    while (a && b && !b->IsBelow(*a)) {
        a = a->Parent();
    }
    return b ? a : nullptr;
}

}  // namespace

void PointerTracker::MoveTo(Vec2 position) {
    const bool hasMoved = std::exchange(_event.Position, position) != position;
    // Runs even for a resting pointer, since objects may move beneath it, and before the drag,
    // whose events carry the new hit.
    Hover(EventSystem::TopHit(position));
    if (hasMoved) {
        Drag();
    }
}

void PointerTracker::Press(EMouseButton button) {
    ButtonPress& press = PressOf(button);
    press = {};
    press.IsHeld = true;
    press.Position = _event.Position;
    press.Hit = _event.Hit;

    const SceneObject* selected = EventSystem::Selected();
    // Clears the selection before the press is sent, so a handler that selects something in
    // response is not undone.
    if (selected && !(press.Hit && press.Hit->IsBelow(*selected))) {
        EventSystem::SetSelected(nullptr);
    }
    press.Receiver = Bubble(press.Hit, &PointerHandler::OnPointerDown, EventFor(button));
}

void PointerTracker::Release(EMouseButton button, bool mayClick) {
    // Built before the press is cleared, because it reads the press position from there.
    const PointerEvent event = EventFor(button);
    const ButtonPress press = std::exchange(PressOf(button), {});
    if (!press.IsHeld) {
        return;
    }
    // If a drag took the press away, receiver and hit are both null and no second release is sent.
    Bubble(press.Receiver ? press.Receiver : press.Hit, &PointerHandler::OnPointerUp, event);
    if (press.Dragged) {
        Send(press.Dragged, &PointerHandler::OnEndDrag, event);
        return;
    }
    SceneObject* clicked = CommonAncestor(press.Hit, event.Hit);
    // When an object took the press, the click has to stay within it; releasing over a sibling
    // leads to an ancestor above it and gives no click.
    if (mayClick && clicked && (!press.Receiver || clicked->IsBelow(*press.Receiver))) {
        Bubble(clicked, &PointerHandler::OnPointerClick, event);
    }
}

void PointerTracker::Scroll(Vec2 notches) {
    PointerEvent event = _event;
    event.Scroll = notches;
    Bubble(event.Hit, &PointerHandler::OnScroll, event);
}

void PointerTracker::Leave() {
    for (const EMouseButton button : {EMouseButton::Left, EMouseButton::Right, EMouseButton::Middle}) {
        Release(button, false);
    }
    Hover(nullptr);
}

PointerEvent PointerTracker::EventFor(EMouseButton button) {
    PointerEvent event = _event;
    event.Button = button;
    event.PressPosition = PressOf(button).Position;
    return event;
}

void PointerTracker::Hover(SceneObject* hit) {
    _event.Hit = hit;
    if (_hovered.empty() ? !hit : hit && _hovered.front().Get() == hit) {
        return;
    }
    std::vector<Ref<SceneObject>> hovered;
    for (SceneObject* object = hit; object; object = object->Parent()) {
        hovered.emplace_back(object);
    }
    // Objects in both chains get neither event, so moving between two children does not make their
    // parent exit and enter again.
    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, hovered);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(hovered, object) == 0) {
            Send(object, &PointerHandler::OnPointerExit, _event);
        }
    }
    for (const Ref<SceneObject>& object : hovered) {
        if (std::ranges::count(before, object) == 0) {
            Send(object, &PointerHandler::OnPointerEnter, _event);
        }
    }
}

void PointerTracker::Drag() {
    ButtonPress& press = PressOf(EMouseButton::Left);
    const PointerEvent event = EventFor(EMouseButton::Left);
    const float distance = glm::distance(event.Position, press.Position);
    // On a screen 1000 pixels high the press must move more than 12. The flag stays set, so a drag
    // is offered only once per press, even if nobody takes it.
    if (press.IsHeld && !press.HasMoved && distance > kDragThreshold * Screen::Size().y) {
        press.HasMoved = true;
        press.Dragged = Bubble(press.Hit, &PointerHandler::OnBeginDrag, event);
        // Another object has taken over, so the one pressed gets its release now. If both are the
        // same, it keeps the press and gets its release at the end.
        if (press.Dragged && press.Dragged != press.Receiver) {
            press.Hit = nullptr;
            Send(std::exchange(press.Receiver, nullptr), &PointerHandler::OnPointerUp, event);
        }
    }
    // Also follows directly on the start of a drag; without a dragged object it does nothing.
    Send(press.Dragged, &PointerHandler::OnDrag, event);
}

}  // namespace Engine
