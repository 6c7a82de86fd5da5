/*
 * Answers the game's questions about input from two shared objects: the device state, which holds
 * raw keys, buttons and touches, and a mapping of bindings to actions. `BeginFrame` first lets the
 * device state take in waiting events, then turns the bindings into one value and a held flag per
 * action. The action queries read those stored results, so they do not change until the next
 * `BeginFrame`. The key, mouse and touch queries go straight to the device state and ignore the
 * bindings.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/app/application.h"
#include "engine/input/device_state.h"

namespace Engine {
namespace {

/// Below the press threshold, so that a stick trembling around it presses once.
constexpr float kReleaseThreshold = 0.4f;

// A press or release is read from the pair of flags: held now but not before is "down", the
// reverse is "up".
struct ActionState {
    float Value = 0.0f;
    bool IsHeld = false;
    bool WasHeld = false;
};

std::vector<Binding> MenuBindings() {
    using enum EMenuAction;
    using enum EGamepadElement;
    // The order matters to `FirstBinding`, which returns the first match: a keyboard prompt for
    // `Horizontal` shows the right arrow, not the left.
    return {{.Action = Horizontal, .Key = EKey::RightArrow},
            {.Action = Horizontal, .Key = EKey::LeftArrow, .IsNegative = true},
            {.Action = Horizontal, .Element = LeftStickX},
            {.Action = Horizontal, .Element = DpadRight},
            {.Action = Horizontal, .Element = DpadLeft, .IsNegative = true},
            {.Action = Vertical, .Key = EKey::UpArrow},
            {.Action = Vertical, .Key = EKey::DownArrow, .IsNegative = true},
            {.Action = Vertical, .Element = LeftStickY},
            {.Action = Vertical, .Element = DpadUp},
            {.Action = Vertical, .Element = DpadDown, .IsNegative = true},
            {.Action = Submit, .Key = EKey::Return},
            {.Action = Submit, .Element = South},
            {.Action = Cancel, .Key = EKey::Escape},
            {.Action = Cancel, .Element = East}};
}

struct Mapping {
    // `Reset` relies on this initialiser: assigning an empty `Mapping` brings the menu bindings
    // back.
    std::vector<Binding> Bindings = MenuBindings();
    // Entries outlive their bindings. If `SetBindings` drops a held action, its value falls to 0
    // at the next evaluation and it still reports one `ActionUp`.
    std::map<int, ActionState> Actions;
    bool SwapsAcceptAndCancel = false;
    bool IsEnteringText = false;
};

Mapping& CurrentMapping() {
    static Mapping mapping;
    return mapping;
}

DeviceState& State() {
    return DeviceState::Get();
}

// Looks up without inserting, so asking for an unbound action gives a resting state and leaves the
// map as it was.
ActionState StateOf(ActionId action) {
    const auto found = CurrentMapping().Actions.find(action.Value);
    return found != CurrentMapping().Actions.end() ? found->second : ActionState();
}

// Used both for reading values and for prompts, so that the button shown is also the one that
// works.
EGamepadElement InCurrentLayout(EGamepadElement element) {
    using enum EGamepadElement;
    if (CurrentMapping().SwapsAcceptAndCancel && (element == South || element == East)) {
        return element == South ? East : South;
    }
    return element;
}

bool IsTakenByTextEntry(EKey key) {
    using enum EKey;
    // Return, Escape and the up and down arrows still trigger actions during text entry, while the
    // left and right arrows do not. Raw queries such as `KeyHeld` skip this check.
    return CurrentMapping().IsEnteringText && key != Return && key != Escape && key != UpArrow && key != DownArrow;
}

float ValueOf(const Binding& binding) {
    // A binding with a key never looks at its gamepad element.
    if (binding.Key != EKey::None) {
        return State().Keys.Held(binding.Key) && !IsTakenByTextEntry(binding.Key) ? 1.0f : 0.0f;
    }
    float value = 0.0f;
    for (const GamepadState& gamepad : State().Gamepads) {
        // Gamepads add up, so two sticks pushed in opposite directions cancel out. The sum may
        // leave the range -1 to 1 and is clamped later, per action.
        value += gamepad.Values[static_cast<size_t>(InCurrentLayout(binding.Element))];
    }
    if (binding.Range == EAxisRange::Full) {
        return value;
    }
    // A half range reads its own side as positive and the other as 0: at -0.7, the negative half
    // gives 0.7 and the positive half 0.
    return std::max(binding.Range == EAxisRange::Positive ? value : -value, 0.0f);
}

void EvaluateActions(Mapping& mapping) {
    // The loop below adds to the values, so last frame's sums must be cleared first.
    for (auto& [id, action] : mapping.Actions) {
        action.Value = 0.0f;
    }
    for (const Binding& binding : mapping.Bindings) {
        // Opposite keys held together give 1 - 1 = 0. An action seen for the first time gets its
        // entry here, starting at 0.
        mapping.Actions[binding.Action.Value].Value += binding.IsNegative ? -ValueOf(binding) : ValueOf(binding);
    }
    for (auto& [id, action] : mapping.Actions) {
        // Clamped after the whole sum: a key and a full stick in the same direction give 2, which
        // becomes 1.
        action.Value = std::clamp(action.Value, -1.0f, 1.0f);
        // Must come before `IsHeld` is overwritten, or presses and releases could no longer be
        // told apart.
        action.WasHeld = action.IsHeld;
        // A held action needs less to stay held than it took to press: a stick that falls back to
        // 0.45 keeps it, and 0.39 lets it go.
        action.IsHeld = std::abs(action.Value) >= (action.WasHeld ? kReleaseThreshold : kPressThreshold);
    }
}

}  // namespace

bool Input::ActionHeld(ActionId action) {
    return StateOf(action).IsHeld;
}

bool Input::ActionDown(ActionId action) {
    const ActionState state = StateOf(action);
    return state.IsHeld && !state.WasHeld;
}

bool Input::ActionUp(ActionId action) {
    const ActionState state = StateOf(action);
    return !state.IsHeld && state.WasHeld;
}

float Input::Axis(ActionId action) {
    return StateOf(action).Value;
}

bool Input::AnyActionHeld() {
    return std::ranges::any_of(CurrentMapping().Actions, [](const auto& entry) { return entry.second.IsHeld; });
}

bool Input::AnyButtonDown() {
    return State().Keys.AnyDown() || State().MouseButtons.AnyDown() ||
           std::ranges::any_of(State().Gamepads, [](const GamepadState& gamepad) { return gamepad.Buttons.AnyDown(); });
}

bool Input::KeyHeld(EKey key) {
    // `SdlEvents` feeds keys it has no name for as `None`, which must not count as a key here.
    return key != EKey::None && State().Keys.Held(key);
}

bool Input::KeyDown(EKey key) {
    return key != EKey::None && State().Keys.Down(key);
}

bool Input::KeyUp(EKey key) {
    return key != EKey::None && State().Keys.Up(key);
}

bool Input::KeyRepeated(EKey key) {
    // The first press comes from the key state and later ones from the repeat list, since repeats
    // do not change whether the key is held.
    return KeyDown(key) || std::ranges::count(State().RepeatedKeys, key) > 0;
}

const std::string& Input::TypedText() {
    return State().TypedText;
}

void Input::SetTextEntry(bool active) {
    CurrentMapping().IsEnteringText = active;
}

Vec2 Input::MousePosition() {
    return State().MousePosition;
}

Vec2 Input::PointerPosition() {
    return State().PointerPosition;
}

Vec2 Input::MouseScroll() {
    return State().MouseScroll;
}

bool Input::MouseHeld(EMouseButton button) {
    return State().MouseButtons.Held(button);
}

bool Input::MouseDown(EMouseButton button) {
    return State().MouseButtons.Down(button);
}

bool Input::MouseUp(EMouseButton button) {
    return State().MouseButtons.Up(button);
}

bool Input::AnyMouseButtonUp() {
    return State().MouseButtons.AnyUp();
}

const std::vector<Touch>& Input::Touches() {
    return State().Touches;
}

bool Input::IsTouchSupported() {
    return State().HasSeenTouch || Application::IsPhone();
}

std::vector<Controller> Input::Gamepads() {
    std::vector<Controller> gamepads;
    for (const GamepadState& gamepad : State().Gamepads) {
        gamepads.push_back(gamepad.Info);
    }
    return gamepads;
}

const std::optional<Controller>& Input::LastActiveController() {
    return State().LastActive;
}

bool Input::AnyGamepadButtonDown(int gamepadId) {
    const GamepadState* gamepad = State().FindGamepad(gamepadId);
    return gamepad != nullptr && gamepad->Buttons.AnyDown();
}

void Input::SetBindings(std::vector<Binding> bindings) {
    // The stored action values stay as they are until the next `BeginFrame` evaluates the new
    // bindings.
    CurrentMapping().Bindings = std::move(bindings);
}

void Input::SetAcceptAndCancelSwapped(bool swapped) {
    Mapping& mapping = CurrentMapping();
    // Setting the same value again must not clear the buttons below, which would release a held
    // action.
    if (mapping.SwapsAcceptAndCancel == swapped) {
        return;
    }
    mapping.SwapsAcceptAndCancel = swapped;
    // The press that changed the option must not turn into "cancel" while it is still held.
    for (GamepadState& gamepad : State().Gamepads) {
        // The button state itself is left alone. A button that is still held stays silent for
        // actions until its next event writes a value.
        gamepad.Values[static_cast<size_t>(EGamepadElement::South)] = 0.0f;
        gamepad.Values[static_cast<size_t>(EGamepadElement::East)] = 0.0f;
    }
}

std::optional<Binding> Input::FirstBinding(ActionId action, EControllerType controller) {
    // Mouse and keyboard players both get the key binding.
    const bool wantsKey = controller != EControllerType::Gamepad;
    for (Binding binding : CurrentMapping().Bindings) {
        if (binding.Action == action && (binding.Key != EKey::None) == wantsKey) {
            // Changes a copy, so the stored binding keeps its unswapped element. With the swap on,
            // the gamepad prompt for the default `Submit` gives `East`.
            binding.Element = InCurrentLayout(binding.Element);
            return binding;
        }
    }
    return std::nullopt;
}

void Input::BeginFrame() {
    State().BeginFrame();
    // Runs after the events are applied, or actions would lag a frame behind the keys.
    EvaluateActions(CurrentMapping());
}

void Input::Reset() {
    // Replaces the whole device state, including the queue of pending events.
    State() = {};
    CurrentMapping() = {};
}

}  // namespace Engine
