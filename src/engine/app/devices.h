#pragma once

#include "engine/app/application.h"
#include "engine/audio/speakers.h"
#include "engine/input/sdl_events.h"

namespace Engine {

/// Connects the player's real keyboard, mouse, gamepads, touch screen, speakers and desktop to the engine.
/// The game's shell keeps one for as long as its window is open; headless runs have none.
class Devices final : public Desktop {
public:
    Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;
    ~Devices() override;

    /// Takes every event of the pump: input, hot-plugging, focus and the request to quit.
    /// `screenSize` is the size in pixels that pointer positions are scaled to.
    void HandleEvent(const SDL_Event& event, Vec2 screenSize);

    void ShowCursor(bool visible) override;
    void KeepScreenAwake(bool awake) override;
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
    void OpenInBrowser(const std::string& url) override;

private:
    SdlEvents _input;
    Speakers _speakers;
};

}  // namespace Engine
