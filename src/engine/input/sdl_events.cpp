/*
 * Translates SDL events into `InputFeed` calls, using the engine's own keys, gamepad elements and
 * screen positions. `Handle` picks a handler by event type, and most handlers are free functions
 * without state. Gamepads are the exception: a map leads from SDL's instance id to the id that
 * `InputFeed` gave out. It gains an entry when a gamepad is opened, is consulted for each later
 * event of that gamepad, and loses the entry on removal. The constructor starts SDL's game
 * controller subsystem and the destructor stops it.
 */
#include "engine/input/sdl_events.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/app/application.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

// Press, motion and release must use the same id, as it is what ties them to one touch.
constexpr int kMouseFinger = 0;

// Only right while `EKey` lists letters, digits and function keys each in an unbroken run. The
// callers check that `steps` stays inside the run.
EKey Offset(EKey first, int steps) {
    return static_cast<EKey>(static_cast<int>(first) + steps);
}

EKey KeyByLabel(SDL_Keycode label) {
    using enum EKey;
    // SDL uses the lower-case character as the key code, so the "c" key is 2 steps from `A`.
    if (label >= SDLK_a && label <= SDLK_z) {
        return Offset(A, label - SDLK_a);
    }
    if (label >= SDLK_0 && label <= SDLK_9) {
        return Offset(Alpha0, label - SDLK_0);
    }
    if (label >= SDLK_F1 && label <= SDLK_F12) {
        return Offset(F1, label - SDLK_F1);
    }
    // Several SDL keys share one engine key: both Shift keys, Return and the keypad's Enter, and
    // Escape with Android's back button.
    static const std::map<SDL_Keycode, EKey> kNamedKeys{
        {SDLK_SPACE, Space},    {SDLK_RETURN, Return}, {SDLK_KP_ENTER, Return},     {SDLK_ESCAPE, Escape},
        {SDLK_AC_BACK, Escape}, {SDLK_TAB, Tab},       {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},
        {SDLK_HOME, Home},      {SDLK_END, End},       {SDLK_PAGEUP, PageUp},       {SDLK_PAGEDOWN, PageDown},
        {SDLK_LEFT, LeftArrow}, {SDLK_UP, UpArrow},    {SDLK_RIGHT, RightArrow},    {SDLK_DOWN, DownArrow},
        {SDLK_LSHIFT, Shift},   {SDLK_RSHIFT, Shift},  {SDLK_LCTRL, Control},       {SDLK_RCTRL, Control},
        {SDLK_LALT, Alt},       {SDLK_RALT, Alt}};
    const auto found = kNamedKeys.find(label);
    // Keys without a name become `None`, which `Input::KeyHeld`, `KeyDown` and `KeyUp` reject.
    return found != kNamedKeys.end() ? found->second : None;
}

EKey KeyOf(const SDL_Keysym& symbol) {
    // A keyboard of another alphabet has no Latin labels, so its letters go by position.
    constexpr SDL_Keycode kFirstNonLatinLetter = 0x0370;
    // On a Russian layout the key in the place of Q has the code 0x0439 and becomes `Q`. Arrows
    // and function keys have large codes too, but the scancode check keeps them out. A French
    // layout has Latin labels and goes by those.
    if (symbol.sym >= kFirstNonLatinLetter && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
        return Offset(EKey::A, symbol.scancode - SDL_SCANCODE_A);
    }
    return KeyByLabel(symbol.sym);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // A repeat is not a new press, so it goes to a list of its own and leaves the held state
    // alone.
    if (event.repeat != 0) {
        InputFeed::RepeatKey(KeyOf(event.keysym));
    } else {
        InputFeed::SetKey(KeyOf(event.keysym), event.state == SDL_PRESSED);
    }
}

/// `fraction` runs from 0 to 1 across the window, from the upper left.
Vec2 ToScreen(Vec2 fraction, Vec2 screenSize) {
    // SDL counts y downwards and the engine upwards: the fraction (0.25, 0.25) on a screen of 800
    // by 600 becomes (200, 450).
    return Vec2(fraction.x, 1.0f - fraction.y) * screenSize;
}

// Mouse events come in window units, which on high-density displays differ from pixels. In a
// window 800 wide with a screen 1600 wide, x = 200 is a quarter of the way and becomes 400. If the
// window cannot be found, the screen size stands in for its size.
Vec2 MouseToScreen(Uint32 windowId, int x, int y, Vec2 screenSize) {
    auto width = static_cast<int>(screenSize.x);
    auto height = static_cast<int>(screenSize.y);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &width, &height);
    }
    // A size of 0 would divide by zero, so each side counts as at least 1.
    return ToScreen(Vec2(x, y) / Vec2(std::max(width, 1), std::max(height, 1)), screenSize);
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event, Vec2 screenSize) {
    const Vec2 position = MouseToScreen(event.windowID, event.x, event.y, screenSize);
    if (Application::IsPhone()) {
        // Also called while no button is down. `InputFeed` then finds no touch for the finger and
        // drops the move.
        InputFeed::MoveTouch(kMouseFinger, position);
    } else {
        InputFeed::MoveMouse(position);
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, Vec2 screenSize) {
    constexpr std::array kButtons{EMouseButton::Left, EMouseButton::Middle, EMouseButton::Right};
    const Vec2 position = MouseToScreen(event.windowID, event.x, event.y, screenSize);
    const bool isPressed = event.state == SDL_PRESSED;
    // Side buttons lie outside this range and match no later branch either, so they are ignored.
    // So are the middle and right buttons in the phone game.
    if (!Application::IsPhone() && event.button >= SDL_BUTTON_LEFT && event.button <= SDL_BUTTON_RIGHT) {
        // The event carries its own position, and feeding it first puts the press or release in
        // the right place even without a motion event before it.
        InputFeed::MoveMouse(position);
        // SDL numbers left, middle and right from 1 to 3, which gives the indices 0 to 2.
        InputFeed::SetMouseButton(kButtons[event.button - SDL_BUTTON_LEFT], isPressed);
    } else if (event.button == SDL_BUTTON_LEFT && isPressed) {
        InputFeed::BeginTouch(kMouseFinger, position);
    } else if (event.button == SDL_BUTTON_LEFT) {
        InputFeed::EndTouch(kMouseFinger);
    }
}

// Indirect devices have a type above `SDL_TOUCH_DEVICE_DIRECT`. A device of unknown type has one
// below it and is treated as a touch screen.
void HandleFinger(const SDL_TouchFingerEvent& event, Vec2 screenSize) {
    // Touch pads report fingers too, but they already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const auto finger = static_cast<int>(event.fingerId);
    // SDL reports fingers as fractions of the window already, so the window size is not needed.
    const Vec2 position = ToScreen({event.x, event.y}, screenSize);
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::BeginTouch(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::MoveTouch(finger, position);
    } else {
        InputFeed::EndTouch(finger);
    }
}

void HandleGamepadButton(int gamepad, const SDL_ControllerButtonEvent& event) {
    using enum EGamepadElement;
    // In the order of SDL_GameControllerButton. The guide button belongs to the system.
    constexpr std::array kButtons{South,         East,   West,      North,      Back,
                                  None,          Start,  LeftStick, RightStick, LeftShoulder,
                                  RightShoulder, DpadUp, DpadDown,  DpadLeft,   DpadRight};
    // Newer SDL buttons such as paddles lie beyond the table and are dropped, as is the guide
    // button through its `None` entry. The length check has to come first to keep the index in
    // range.
    if (event.button < kButtons.size() && kButtons[event.button] != None) {
        InputFeed::SetGamepadElement(gamepad, kButtons[event.button], event.state == SDL_PRESSED ? 1.0f : 0.0f);
    }
}

void HandleGamepadAxis(int gamepad, const SDL_ControllerAxisEvent& event) {
    using enum EGamepadElement;
    // In the order of SDL_GameControllerAxis.
    constexpr std::array kAxes{LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger};
    if (event.axis < kAxes.size()) {
        const EGamepadElement axis = kAxes[event.axis];
        // SDL's range is lopsided, from -32768 to 32767. The lowest value would give slightly less
        // than -1, so it is cut off there.
        const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
        // SDL's sticks read positive when pulled down, while the engine takes up as positive.
        // Triggers and horizontal axes keep their sign.
        InputFeed::SetGamepadElement(gamepad, axis, axis == LeftStickY || axis == RightStickY ? -value : value);
    }
}

EGamepadFamily FamilyOf(SDL_GameController* gamepad) {
    switch (SDL_GameControllerGetType(gamepad)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return EGamepadFamily::Letters;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return EGamepadFamily::Shapes;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return EGamepadFamily::SwappedLetters;
        // Includes single Joy-Cons and gamepads that SDL does not recognise.
        default:
            return EGamepadFamily::Generic;
    }
}

}  // namespace

SdlEvents::SdlEvents() {
    // This hint and the next stop SDL from making mouse events out of touches and touches out of
    // mouse events. Otherwise one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes SDL report face buttons by position. `HandleGamepadButton` depends on it, as its table
    // takes SDL's A button for the south one whatever is printed on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Gamepads that are already plugged in are announced with the same "added" event as later
    // ones, so they need no search of their own.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlEvents::~SdlEvents() {
    // SDL counts how often a subsystem was started, so this gives back just the start made by the
    // constructor.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEvents::Handle(const SDL_Event& event, Vec2 screenSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return InputFeed::TypeText(event.text.text);
        case SDL_MOUSEMOTION:
            return HandleMouseMotion(event.motion, screenSize);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button, screenSize);
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a notch that smooth wheels and touch pads
            // send.
            return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger, screenSize);
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, while for a removal it is an instance id.
            // The two must not be mixed, so connecting has a path of its own.
            return ConnectGamepad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            return HandleGamepad(event);
        default:
            return;
    }
}

void SdlEvents::HandleGamepad(const SDL_Event& event) {
    // All three kinds of event begin with the same members.
    const auto found = _gamepadByInstance.find(event.cdevice.which);
    // True for a gamepad that could not be opened, whose events are ignored.
    if (found == _gamepadByInstance.end()) {
        return;
    }
    const auto [instance, gamepad] = *found;
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Queued behind the gamepad's earlier events, which are therefore still applied.
        InputFeed::DisconnectGamepad(gamepad);
        // Balances the open in `ConnectGamepad`.
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
        _gamepadByInstance.erase(found);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        HandleGamepadAxis(gamepad, event.caxis);
    } else {
        HandleGamepadButton(gamepad, event.cbutton);
    }
}

void SdlEvents::ConnectGamepad(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A gamepad announced twice would otherwise be opened twice and appear to the game as two.
    if (_gamepadByInstance.contains(instance)) {
        return;
    }
    // If opening fails, no entry is made and `HandleGamepad` skips the device from then on.
    if (SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex)) {
        const char* name = SDL_GameControllerName(gamepad);
        // SDL may know no name and return null, from which a `std::string` must not be built.
        _gamepadByInstance[instance] = InputFeed::ConnectGamepad(name != nullptr ? name : "", FamilyOf(gamepad));
    }
}

}  // namespace Engine
