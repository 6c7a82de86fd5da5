#pragma once

#include "engine/core/object.h"
#include "engine/input/controls.h"

namespace Engine {

class SceneObject;

struct PointerEvent {
    static constexpr int kMouse = -1;

    int PointerId = kMouse;                    ///< Or a finger's id.
    EMouseButton Button = EMouseButton::Left;  ///< A finger counts as the left button.
    Vec2 Position{0.0f};                       ///< Screen pixels from the lower left.
    Vec2 PressPosition{0.0f};
    Vec2 Scroll{0.0f};     ///< Wheel notches.
    Ref<SceneObject> Hit;  ///< What lies on top under the pointer.
    mutable bool IsPassedOn = false;

    bool IsPrimary() const { return Button == EMouseButton::Left; }
    /// Lets the event go on to the objects above, as if this handler were not there.
    void PassOn() const { IsPassedOn = true; }
};

/// A second base for components that react to the mouse or to fingers over a graphic or a collider, on their own
/// object or below it. Enter and exit reach every object from the one hit upwards. Any other event rises from there
/// to the first object that has an override for it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent& event) { event.PassOn(); }
    /// Wherever the pointer is by then; also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent& event) { event.PassOn(); }
    /// Pressed and released over it, with any button.
    virtual void OnPointerClick(const PointerEvent& event) { event.PassOn(); }
    virtual void OnScroll(const PointerEvent& event) { event.PassOn(); }

    /// Whoever takes this one gets the other two.
    virtual void OnBeginDrag(const PointerEvent& event) { event.PassOn(); }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace Engine
