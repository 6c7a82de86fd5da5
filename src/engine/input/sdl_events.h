#pragma once

#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace Engine {

/// Translates SDL's keyboard, mouse, touch and gamepad events for `InputFeed`, and opens gamepads as they appear.
/// In the phone game the left mouse button stands in for a finger.
class SdlEvents {
public:
    SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;
    ~SdlEvents();

    /// `screenSize` is the size in pixels that pointer positions are scaled to.
    void Handle(const SDL_Event& event, Vec2 screenSize);

private:
    void HandleGamepad(const SDL_Event& event);
    void ConnectGamepad(int deviceIndex);

    std::map<int, int> _gamepadByInstance;
};

}  // namespace Engine
