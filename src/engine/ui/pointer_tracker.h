#pragma once

#include <array>
#include <vector>

#include "engine/ui/pointer_handler.h"

namespace Engine {

/// Follows the mouse, or one finger, and sends the pointer events that its moves and presses amount to.
class PointerTracker {
public:
    explicit PointerTracker(int pointerId) { _event.PointerId = pointerId; }

    int PointerId() const { return _event.PointerId; }

    /// Comes first in every frame, moved or not: what lies under the pointer may have changed.
    void MoveTo(Vec2 position);
    void Press(EMouseButton button);
    void Release(EMouseButton button, bool mayClick = true);
    void Scroll(Vec2 notches);
    /// Lets go of everything, without a click, and stops hovering.
    void Leave();

private:
    struct ButtonPress {
        bool IsHeld = false;
        bool HasMoved = false;
        Vec2 Position{0.0f};
        Ref<SceneObject> Hit;
        Ref<SceneObject> Receiver;  ///< Took the press, and is owed the release.
        Ref<SceneObject> Dragged;
    };

    ButtonPress& PressOf(EMouseButton button) { return _presses.at(static_cast<std::size_t>(button)); }
    PointerEvent EventFor(EMouseButton button);
    void Hover(SceneObject* hit);
    void Drag();

    PointerEvent _event;
    std::vector<Ref<SceneObject>> _hovered;  ///< From the object hit upwards.
    std::array<ButtonPress, 3> _presses;
};

}  // namespace Engine
