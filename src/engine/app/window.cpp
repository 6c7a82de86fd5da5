/*
 * Owns the SDL window with its OpenGL ES 3 context and serves `Screen` as its display. `Open` and
 * `Close` mirror each other, since the renderer needs the context both when it attaches and when
 * it shuts down. Two kinds of size occur: window units for SDL's window calls, and drawable pixels
 * for `Screen`, which may be more on dense displays. `Apply` therefore ends by asking SDL for the
 * pixel size instead of passing on the one it was given.
 */
#include "engine/app/window.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/renderer.h"

namespace Engine {
namespace {

// Also the smallest monitor mode that `Offered` lists.
constexpr glm::ivec2 kMinimumSize{640, 360};
/// A window that would not fit is shrunk to this share of the desktop, which leaves room for its frame.
constexpr float kDesktopShare = 0.85f;
constexpr int kChannelBits = 8;
/// Offered for windows even where the monitor lists only its own mode.
constexpr std::array<glm::ivec2, 3> kUsualSizes{{{1280, 720}, {1600, 900}, {1920, 1080}}};

glm::ivec2 FitToDesktop(glm::ivec2 size, int monitor) {
    SDL_Rect desktop{};
    // The usable bounds leave out panels and docks. A size that fits, or a failed query, leaves
    // the request as it is.
    if (SDL_GetDisplayUsableBounds(monitor, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h)) {
        return size;
    }
    // One scale serves both axes, to keep the shape. For 1920x1080 on a usable 1366x728 the
    // factors are about 0.605 and 0.573; the smaller one gives 1100x619.
    const Vec2 fit = Vec2(desktop.w, desktop.h) * kDesktopShare / Vec2(size);
    return glm::round(Vec2(size) * std::min(fit.x, fit.y));
}

void StartVideo() {
    // Through GLX, a missing driver is an X error that ends the process before anything can be said.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    // Without a desktop SDL falls back on drivers that show nothing, and the game would run unseen for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint or its environment variable was asked for, so it is
    // accepted.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("There is no display to open a window on.");
    }
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
    try {
        Open(title, size);
    } catch (...) {
        // The destructor does not run when the constructor throws, so whatever was opened must be
        // closed here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, glm::ivec2 size) {
    StartVideo();
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    size = FitToDesktop(size, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A window that failed leaves the context null too, so one test covers both.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        throw std::runtime_error(
            fmt::format("The game needs a graphics driver with OpenGL ES 3, and found none ({}).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(_window, kMinimumSize.x, kMinimumSize.y);
    // Creating the context also made it current, which the renderer relies on from here.
    Renderer::AttachToCurrentContext();
    Screen::SetDisplay(this);
    UpdateScreenSize();
}

void Window::Close() {
    // `Screen` lets go first, the renderer shuts down while its context still exists, and the
    // context goes before its window. The null checks serve an `Open` that failed halfway.
    Screen::SetDisplay(nullptr);
    Renderer::Shutdown();
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the pixels and SDL only reads them here, hence the cast. Depth is in
    // bits and row length in bytes: four channels make 32 bits, and a row of 64 pixels 256 bytes.
    // SDL keeps a copy for the icon, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.At(0, 0)), icon.Width(),
                                                              icon.Height(), Bitmap::kChannels * 8,
                                                              icon.Width() * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::UpdateScreenSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    Screen::SetSize(size.x, size.y);
}

bool Window::IsVisible() const {
    // A window that is merely covered by others still counts as visible.
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() const {
    Renderer::DrawToWindow();
    SDL_GL_SwapWindow(_window);
}

void Window::Apply(int width, int height, EWindowMode mode) {
    if (mode == EWindowMode::ExclusiveFullScreen) {
        EnterExclusiveFullScreen(width, height);
    } else if (mode == EWindowMode::FullScreenWindow) {
        // Takes the desktop's own mode, so width and height play no part.
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (mode == EWindowMode::MaximizedWindow) {
        SDL_SetWindowFullscreen(_window, 0);
        SDL_MaximizeWindow(_window);
    } else {
        // The monitor is asked for before the window changes, so that the window stays on the one
        // it is on.
        const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(Monitor()));
        const glm::ivec2 size = FitToDesktop({width, height}, Monitor());
        // A full-screen or maximised window does not take a new size at once, so both states are
        // ended first.
        SDL_SetWindowFullscreen(_window, 0);
        SDL_RestoreWindow(_window);
        SDL_SetWindowSize(_window, size.x, size.y);
        SDL_SetWindowPosition(_window, centred, centred);
    }
    // Code that asks `Screen` for its size right after the change need not wait for the window
    // event.
    UpdateScreenSize();
}

void Window::EnterExclusiveFullScreen(int width, int height) {
    const SDL_DisplayMode wanted{.format = 0, .w = width, .h = height, .refresh_rate = 0, .driverdata = nullptr};
    SDL_DisplayMode closest{};
    // A size that is no mode of the monitor is a window's size, for which the desktop's own mode is the best guess.
    const bool isMode =
        SDL_GetClosestDisplayMode(Monitor(), &wanted, &closest) != nullptr && closest.w == width && closest.h == height;
    // On a monitor that lists only 1920x1080, a wish for 1600x900 finds no mode of that size and
    // gets the desktop's mode in full screen. A switch that fails ends the same way.
    if (!isMode || SDL_SetWindowDisplayMode(_window, &closest) != 0 ||
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::SetVerticalSync(bool isOn) {
    SDL_GL_SetSwapInterval(isOn ? 1 : 0);
}

Resolution Window::Current() const {
    SDL_DisplayMode mode{};
    // If the query fails the zeros stay, and `Offered` then adds none of the usual sizes.
    SDL_GetCurrentDisplayMode(Monitor(), &mode);
    return {mode.w, mode.h, mode.refresh_rate};
}

std::vector<Resolution> Window::Offered() const {
    std::vector<Resolution> resolutions;
    for (int index = 0; index < SDL_GetNumDisplayModes(Monitor()); ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(Monitor(), index, &mode) == 0 && mode.w >= kMinimumSize.x && mode.h >= kMinimumSize.y) {
            resolutions.push_back({mode.w, mode.h, mode.refresh_rate});
        }
    }
    const Resolution current = Current();
    for (const glm::ivec2& size : kUsualSizes) {
        // With the current refresh rate filled in, a size the monitor already lists at that rate
        // is not added twice. If only 1920x1080 is listed, 1280x720 and 1600x900 join it.
        const Resolution usual{size.x, size.y, current.RefreshRate};
        if (size.x <= current.Width && size.y <= current.Height && std::ranges::count(resolutions, usual) == 0) {
            resolutions.push_back(usual);
        }
    }
    return resolutions;
}

int Window::Monitor() const {
    // SDL reports an error as a negative index; the first monitor is used then.
    return std::max(SDL_GetWindowDisplayIndex(_window), 0);
}

}  // namespace Engine
