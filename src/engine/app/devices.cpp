/*
 * Stands between SDL and the engine. Events come in through `HandleEvent` and go on to
 * `Application`, the speakers or the input; in the other direction, `Application` calls the
 * `Desktop` methods. The object registers itself for its whole life, so there should be one at a
 * time.
 */
#include "engine/app/devices.h"

#include <array>
#include <cstring>
#include <memory>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys held now will be released in another window, so they are let go here, before
            // components hear of the lost focus.
            InputFeed::ReleaseAll();
            return Application::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::SetPaused(false);
        default:
            return;
    }
}

}  // namespace

Devices::Devices() {
    Application::SetDesktop(this);
    // SDL keeps the screen awake by default; this matches the false that `KeepsScreenAwake` starts
    // with.
    SDL_EnableScreenSaver();
}

Devices::~Devices() {
    Application::SetDesktop(nullptr);
}

void Devices::HandleEvent(const SDL_Event& event, Vec2 screenSize) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window);
        case SDL_AUDIODEVICEADDED:
        case SDL_AUDIODEVICEREMOVED:
            // Microphones and other capture devices do not concern the speakers.
            if (event.adevice.iscapture == 0) {
                _speakers.HandleDeviceChange();
            }
            return;
        default:
            return _input.Handle(event, screenSize);
    }
}

void Devices::ShowCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Devices::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string Devices::Clipboard() {
    // SDL allocates the text, so SDL must free it; null becomes an empty string.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Devices::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Devices::OpenInBrowser(const std::string& url) {
    // The address is one argument of the opener and never passes through a shell.
    std::string opener = "xdg-open";
    // The argument list wants writable characters, hence the copy.
    std::string address = url;
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the result, not in `errno`. A child that did start is waited for on
    // a detached thread, so it leaves no zombie and does not hold up the frame.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Could not open {}: {}", url, std::strerror(error));
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Engine
