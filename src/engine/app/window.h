#pragma once

#include <string>

#include "engine/render/screen.h"

struct SDL_Window;

namespace Engine {

class Bitmap;

/// The game's one window, with its OpenGL ES context. While it lives, `Screen` and `Renderer` work on it.
class Window final : public Display {
public:
    /// Opens at `size`, or as large in that shape as suits the desktop. Throws `std::runtime_error`, in words meant for
    /// the player, if there is no display or no graphics driver.
    Window(const std::string& title, glm::ivec2 size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    void SetIcon(const Bitmap& icon);
    /// Tells `Screen` of the size it has now.
    void UpdateScreenSize() const;
    bool IsVisible() const;
    /// Draws the scenes and shows them.
    void Present() const;

    void Apply(int width, int height, EWindowMode mode) override;
    void SetVerticalSync(bool isOn) override;
    Resolution Current() const override;
    std::vector<Resolution> Offered() const override;

private:
    void Open(const std::string& title, glm::ivec2 size);
    void Close();
    void EnterExclusiveFullScreen(int width, int height);
    int Monitor() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
