#pragma once

#include <string>

#include "engine/input/controls.h"

namespace Engine {

enum class EGamepadFamily { Generic, Letters, Shapes, SwappedLetters };

/// The hardware identifier that gamepads of this family report, by what is printed on their face buttons.
std::string GamepadFamilyGuid(EGamepadFamily family);

/// The one way in for input: real devices, tests and the bot all feed the same events. They take effect in order from
/// the next frame on. An event that would hide an earlier one waits a frame, so a `Tap` or `Click` takes two.
class InputFeed {
public:
    static void SetKey(EKey key, bool held);
    static void RepeatKey(EKey key);
    static void TapKey(EKey key);
    static void TypeText(std::string text);

    static void MoveMouse(Vec2 position);
    static void SetMouseButton(EMouseButton button, bool held);
    static void Click(Vec2 position, EMouseButton button = EMouseButton::Left);
    static void Scroll(Vec2 notches);

    /// Gives the id to feed the gamepad's events with.
    static int ConnectGamepad(std::string name = "Virtual gamepad", EGamepadFamily family = EGamepadFamily::Letters);
    static void DisconnectGamepad(int gamepadId);
    static void SetGamepadElement(int gamepadId, EGamepadElement element, float value);
    static void TapGamepadButton(int gamepadId, EGamepadElement button);

    static void BeginTouch(int fingerId, Vec2 position);
    static void MoveTouch(int fingerId, Vec2 position);
    static void EndTouch(int fingerId);
    static void TapScreen(Vec2 position);

    /// Lets go of all keys and mouse buttons and cancels all touches, as when the window loses the focus.
    static void ReleaseAll();
    /// True once every event fed so far has been applied.
    static bool IsIdle();
};

}  // namespace Engine
