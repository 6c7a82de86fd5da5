#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/controls.h"

namespace Engine {

/// What the player is doing in this frame. "Down" and "Up" are true for exactly one frame, and even the shortest press
/// is held for one. Positions are screen pixels from the lower left. Events enter through `InputFeed`.
class Input {
public:
    static bool ActionHeld(ActionId action);
    static bool ActionDown(ActionId action);
    static bool ActionUp(ActionId action);
    /// From -1 to 1, right and up positive. A resting stick reads exactly 0.
    static float Axis(ActionId action);
    static bool AnyActionHeld();
    /// A key, mouse button or gamepad button went down, bound or not.
    static bool AnyButtonDown();

    static bool KeyHeld(EKey key);
    static bool KeyDown(EKey key);
    static bool KeyUp(EKey key);
    /// The key went down, or is held and repeated as it would be while typing.
    static bool KeyRepeated(EKey key);
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    /// While a text field is being edited, the keys that write or move the caret trigger no actions.
    static void SetTextEntry(bool active);

    static Vec2 MousePosition();
    /// Where the mouse or a finger was seen last.
    static Vec2 PointerPosition();
    /// Wheel notches in this frame, away from the player positive.
    static Vec2 MouseScroll();
    static bool MouseHeld(EMouseButton button);
    static bool MouseDown(EMouseButton button);
    static bool MouseUp(EMouseButton button);
    static bool AnyMouseButtonUp();

    /// In the order in which the fingers landed. A touch never also counts as a mouse click.
    static const std::vector<Touch>& Touches();
    static bool IsTouchSupported();

    static std::vector<Controller> Gamepads();
    /// Empty before the first input, and once that gamepad is unplugged.
    static const std::optional<Controller>& LastActiveController();
    static bool AnyGamepadButtonDown(int gamepadId);

    /// Replaces all bindings. Until then only the `EMenuAction`s are bound.
    static void SetBindings(std::vector<Binding> bindings);
    /// Exchanges the south and east buttons of every gamepad in all bindings.
    static void SetAcceptAndCancelSwapped(bool swapped);
    /// The binding that a prompt for the action shows.
    static std::optional<Binding> FirstBinding(ActionId action, EControllerType controller);

    /// Applies the events that were fed since the last frame. The frame loop calls this first.
    static void BeginFrame();
    /// Releases and unplugs everything, and restores the default bindings.
    static void Reset();
};

}  // namespace Engine
