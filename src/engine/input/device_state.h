#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/controls.h"

namespace Engine {

/// Which of a set of buttons are held now, and which were in the frame before.
template <typename Button, Button Last>
class ButtonSet {
public:
    bool Held(Button button) const { return _now[Index(button)]; }
    bool Down(Button button) const { return Held(button) && Changed(button); }
    bool Up(Button button) const { return !Held(button) && Changed(button); }
    bool Changed(Button button) const { return _now[Index(button)] != _before[Index(button)]; }
    bool AnyDown() const { return (_now & ~_before).any(); }
    bool AnyUp() const { return (_before & ~_now).any(); }

    /// Refuses a second change within one frame, which would hide the first.
    bool TrySet(Button button, bool held) {
        if (held != Held(button) && Changed(button)) {
            return false;
        }
        _now[Index(button)] = held;
        return true;
    }
    void ReleaseAll() { _now.reset(); }
    void NextFrame() { _before = _now; }

private:
    static constexpr size_t Index(Button button) { return static_cast<size_t>(button); }

    std::bitset<static_cast<size_t>(Last) + 1> _now;
    std::bitset<static_cast<size_t>(Last) + 1> _before;
};

/// How far a stick or trigger travels before it counts as a pressed button.
constexpr float kPressThreshold = 0.5f;

struct GamepadState {
    static constexpr EGamepadElement kLastElement = EGamepadElement::RightStickY;

    Controller Info;
    std::array<float, static_cast<size_t>(kLastElement) + 1> Values{};
    ButtonSet<EGamepadElement, kLastElement> Buttons;  ///< Everything but the sticks' axes.
};

/// The state of all devices, which `InputFeed` writes and `Input` reads. Private to this folder.
struct DeviceState {
    /// Applies itself and answers true, or answers false to wait, with everything behind it, for the next frame.
    using PendingEvent = std::function<bool(DeviceState&)>;

    static DeviceState& Get();

    void BeginFrame();
    GamepadState* FindGamepad(int id);
    Touch* FindTouch(int fingerId);

    std::deque<PendingEvent> Pending;

    ButtonSet<EKey, EKey::F12> Keys;
    std::vector<EKey> RepeatedKeys;
    std::string TypedText;

    ButtonSet<EMouseButton, EMouseButton::Middle> MouseButtons;
    Vec2 MousePosition{-1.0f};  ///< Off the screen until the mouse is first seen, so that it hovers over nothing.
    Vec2 PointerPosition{-1.0f};
    Vec2 MouseScroll{0.0f};

    std::vector<Touch> Touches;
    bool HasSeenTouch = false;

    std::vector<GamepadState> Gamepads;
    int NextGamepadId = 1;
    std::optional<Controller> LastActive;
};

}  // namespace Engine
