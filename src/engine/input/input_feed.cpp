/*
 * Wraps each piece of input in a function and queues it in the device state, where it waits to be
 * applied at the start of a frame. The function changes the state and returns true when it is
 * done, or returns false to be tried again in a later frame. That is how a quick press and release
 * both stay visible. As a function may run more than once, whatever it does before returning false
 * has to bear repeating.
 */
#include "engine/input/input_feed.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/input/device_state.h"

namespace Engine {
namespace {

/// Worn sticks rest this far from the centre.
constexpr float kStickDeadZone = 0.2f;

// Nothing is applied here, so a query made right after feeding still sees the old state.
void Feed(DeviceState::PendingEvent event) {
    DeviceState::Get().Pending.push_back(std::move(event));
}

// Starts from a fresh `Controller`, so that no name or id of a gamepad used before is left behind.
void MarkActive(DeviceState& state, EControllerType type) {
    state.LastActive = Controller();
    state.LastActive->Type = type;
}

/// Typed text and editing keys reach a text field as two lists, so their order only holds if they get separate frames.
bool IsEditingKey(EKey key) {
    // Depends on the order in which `EKey` is declared. A key added between `Space` and
    // `DownArrow` joins this group.
    return key > EKey::Space && key <= EKey::DownArrow;
}

}  // namespace

std::string GamepadFamilyGuid(EGamepadFamily family) {
    return fmt::format("7a10f0ad-0000-4000-8000-{:012}", static_cast<int>(family));
}

void InputFeed::SetKey(EKey key, bool held) {
    Feed([=](DeviceState& state) {
        // The text check comes first, so a waiting key is not touched. After typing "ab", a
        // Backspace press waits until the frame with "ab" is over; a release never waits for text.
        if ((held && IsEditingKey(key) && !state.TypedText.empty()) || !state.Keys.TrySet(key, held)) {
            return false;
        }
        MarkActive(state, EControllerType::Keyboard);
        return true;
    });
}

void InputFeed::RepeatKey(EKey key) {
    Feed([=](DeviceState& state) {
        state.RepeatedKeys.push_back(key);
        return true;
    });
}

void InputFeed::TapKey(EKey key) {
    SetKey(key, true);
    SetKey(key, false);
}

void InputFeed::TypeText(std::string text) {
    Feed([text = std::move(text)](DeviceState& state) {
        // Texts fed for the same frame are joined in order: "n" and "o" give "no".
        state.TypedText += text;
        return true;
    });
}

void InputFeed::MoveMouse(Vec2 position) {
    Feed([=](DeviceState& state) {
        // A press or release must be seen where it happened.
        if (state.MouseButtons.AnyDown() || state.MouseButtons.AnyUp()) {
            return false;
        }
        state.MousePosition = state.PointerPosition = position;
        MarkActive(state, EControllerType::Mouse);
        return true;
    });
}

void InputFeed::SetMouseButton(EMouseButton button, bool held) {
    Feed([=](DeviceState& state) {
        MarkActive(state, EControllerType::Mouse);
        return state.MouseButtons.TrySet(button, held);
    });
}

void InputFeed::Click(Vec2 position, EMouseButton button) {
    // The move comes first, so that the press is seen at `position` and not where the mouse was
    // before.
    MoveMouse(position);
    SetMouseButton(button, true);
    SetMouseButton(button, false);
}

void InputFeed::Scroll(Vec2 notches) {
    Feed([=](DeviceState& state) {
        // Adds up, because several wheel events may fall into one frame.
        state.MouseScroll += notches;
        return true;
    });
}

int InputFeed::ConnectGamepad(std::string name, EGamepadFamily family) {
    GamepadState gamepad;
    // The id is taken at once and not when the event is applied, so the caller can feed events for
    // the gamepad straight away. They queue behind the connection and find it in place.
    gamepad.Info = {EControllerType::Gamepad, DeviceState::Get().NextGamepadId++, std::move(name),
                    GamepadFamilyGuid(family)};
    Feed([=](DeviceState& state) {
        state.Gamepads.push_back(gamepad);
        return true;
    });
    return gamepad.Info.Id;
}

void InputFeed::DisconnectGamepad(int gamepadId) {
    Feed([=](DeviceState& state) {
        std::erase_if(state.Gamepads, [=](const GamepadState& gamepad) { return gamepad.Info.Id == gamepadId; });
        // Otherwise prompts would go on showing a gamepad that is gone.
        if (state.LastActive && state.LastActive->Id == gamepadId) {
            state.LastActive.reset();
        }
        return true;
    });
}

void InputFeed::SetGamepadElement(int gamepadId, EGamepadElement element, float value) {
    Feed([=](DeviceState& state) {
        GamepadState* gamepad = state.FindGamepad(gamepadId);
        // Events for an unplugged gamepad count as done and vanish. Returning false would keep
        // them waiting for a gamepad that is not there.
        if (gamepad == nullptr) {
            return true;
        }
        // Stick axes have no pressed state. Buttons and triggers do, and their value is written
        // only once that state has been accepted, so the two stay in step.
        if (!IsStickAxis(element) && !gamepad->Buttons.TrySet(element, value >= kPressThreshold)) {
            return false;
        }
        // Cuts without rescaling: 0.15 becomes 0, while 0.25 stays 0.25. A value at rest, which
        // includes a button's release, does not make the gamepad the active one, so a drifting
        // stick cannot take over the prompts.
        const bool isAtRest = std::abs(value) < kStickDeadZone;
        gamepad->Values[static_cast<size_t>(element)] = isAtRest ? 0.0f : value;
        if (!isAtRest) {
            state.LastActive = gamepad->Info;
        }
        return true;
    });
}

void InputFeed::TapGamepadButton(int gamepadId, EGamepadElement button) {
    SetGamepadElement(gamepadId, button, 1.0f);
    SetGamepadElement(gamepadId, button, 0.0f);
}

void InputFeed::BeginTouch(int fingerId, Vec2 position) {
    Feed([=](DeviceState& state) {
        // The same finger id is still in the list, so the new touch waits. A touch that never
        // ended is cancelled first, which lets the game see it finish; one that has ended keeps
        // its phase.
        if (Touch* previous = state.FindTouch(fingerId)) {
            if (previous->Phase != ETouchPhase::Ended) {
                previous->Phase = ETouchPhase::Canceled;
            }
            return false;
        }
        state.Touches.push_back({.FingerId = fingerId, .Position = position});
        state.PointerPosition = position;
        state.HasSeenTouch = true;
        return true;
    });
}

void InputFeed::MoveTouch(int fingerId, Vec2 position) {
    Feed([=](DeviceState& state) {
        Touch* touch = state.FindTouch(fingerId);
        // A finger without a touch is ignored. This is also the case for mouse motion in the phone
        // game while no button is down.
        if (touch == nullptr || touch->Position == position) {
            return true;
        }
        // Any other phase has to be seen for a frame before a move may replace it.
        if (touch->Phase != ETouchPhase::Moved && touch->Phase != ETouchPhase::Stationary) {
            return false;
        }
        touch->Phase = ETouchPhase::Moved;
        // Must come before the position is overwritten. Moves of 3 and 5 pixels in one frame add 8
        // to the delta.
        touch->Delta += position - touch->Position;
        touch->Position = state.PointerPosition = position;
        return true;
    });
}

void InputFeed::EndTouch(int fingerId) {
    Feed([=](DeviceState& state) {
        Touch* touch = state.FindTouch(fingerId);
        if (touch == nullptr) {
            return true;
        }
        // A touch that has just moved waits until it is stationary, so that its last move is seen
        // before the end.
        if (touch->Phase != ETouchPhase::Stationary) {
            return false;
        }
        touch->Phase = ETouchPhase::Ended;
        return true;
    });
}

void InputFeed::TapScreen(Vec2 position) {
    BeginTouch(0, position);
    EndTouch(0);
}

void InputFeed::ReleaseAll() {
    // Queued like the rest, so events fed earlier are still applied first. Gamepads keep their
    // state.
    Feed([](DeviceState& state) {
        state.Keys.ReleaseAll();
        state.MouseButtons.ReleaseAll();
        for (Touch& touch : state.Touches) {
            touch.Phase = ETouchPhase::Canceled;
        }
        return true;
    });
}

bool InputFeed::IsIdle() {
    return DeviceState::Get().Pending.empty();
}

}  // namespace Engine
