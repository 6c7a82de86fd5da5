#pragma once

#include <string>
#include <type_traits>

#include "engine/core/math.h"

namespace Engine {

// clang-format off
/// A key by its label, so that a prompt shows what is printed on the player's keyboard.
enum class EKey {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Space,
    Return, Escape, Backspace, Tab, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow, Shift, Control, Alt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

/// A button or axis of a gamepad. The four face buttons are named by where they sit.
/// Sticks run from -1 to 1 with right and up positive, everything else from 0 to 1.
enum class EGamepadElement {
    None,
    South, East, West, North, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger,
    LeftStickX, LeftStickY, RightStickX, RightStickY,
};
// clang-format on

constexpr bool IsStickAxis(EGamepadElement element) {
    return element >= EGamepadElement::LeftStickX;
}

enum class EMouseButton { Left, Right, Middle };

enum class EAxisRange { Full, Positive, Negative };

enum class EControllerType { Keyboard, Mouse, Gamepad };

struct Controller {
    EControllerType Type = EControllerType::Keyboard;
    int Id = 0;  ///< Tells gamepads apart; never used twice.
    std::string Name;
    std::string HardwareGuid;  ///< The same for all gamepads of one family; see `GamepadFamilyGuid`.
};

enum class ETouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, from the frame it lands to the frame it lifts, which is never the same one.
struct Touch {
    int FingerId = 0;
    ETouchPhase Phase = ETouchPhase::Began;
    Vec2 Position{0.0f};  ///< Screen pixels from the lower left.
    Vec2 Delta{0.0f};     ///< Movement since the last frame.
};

/// The number of a named action. The game's enumeration of actions converts to it.
struct ActionId {
    template <typename Enum>
        requires std::is_enum_v<Enum>
    constexpr ActionId(Enum action) : Value(static_cast<int>(action)) {}  // NOLINT(google-explicit-constructor)

    bool operator==(const ActionId&) const = default;

    int Value;
};

/// The actions that the UI toolkit listens to. The game's own list of actions keeps these numbers.
enum class EMenuAction { Horizontal = 2, Vertical = 3, Submit = 4, Cancel = 5 };

/// Ties one key or one gamepad element to an action.
struct Binding {
    ActionId Action;
    EKey Key = EKey::None;
    EGamepadElement Element = EGamepadElement::None;
    EAxisRange Range = EAxisRange::Full;  ///< The half of a stick's axis that counts, as a positive value.
    bool IsNegative = false;              ///< Pushes the action's axis towards -1.
};

}  // namespace Engine
