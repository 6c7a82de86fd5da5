/*
 * Holds the one shared record of the input devices and rolls it over at each frame. The current
 * buttons become the previous ones and per-frame values are cleared before queued events run, so
 * that their changes count as new in this frame.
 */
#include "engine/input/device_state.h"

#include <algorithm>

namespace Engine {

DeviceState& DeviceState::Get() {
    static DeviceState state;
    return state;
}

void DeviceState::BeginFrame() {
    Keys.NextFrame();
    RepeatedKeys.clear();
    TypedText.clear();
    MouseButtons.NextFrame();
    MouseScroll = Vec2(0.0f);
    for (GamepadState& gamepad : Gamepads) {
        gamepad.Buttons.NextFrame();
    }
    // Must come before the loop below, which would turn ended touches into stationary ones.
    std::erase_if(Touches, [](const Touch& touch) {
        return touch.Phase == ETouchPhase::Ended || touch.Phase == ETouchPhase::Canceled;
    });
    for (Touch& touch : Touches) {
        touch.Phase = ETouchPhase::Stationary;
        touch.Delta = Vec2(0.0f);
    }
    while (!Pending.empty() && Pending.front()(*this)) {
        Pending.pop_front();
    }
}

GamepadState* DeviceState::FindGamepad(int id) {
    const auto found = std::ranges::find(Gamepads, id, [](const GamepadState& gamepad) { return gamepad.Info.Id; });
    // Points into the vector, so adding or removing gamepads can invalidate it.
    return found != Gamepads.end() ? &*found : nullptr;
}

Touch* DeviceState::FindTouch(int fingerId) {
    const auto found = std::ranges::find(Touches, fingerId, &Touch::FingerId);
    return found != Touches.end() ? &*found : nullptr;
}

}  // namespace Engine
