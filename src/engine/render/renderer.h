#pragma once

#include <filesystem>
#include <span>

#include "engine/render/bitmap.h"

namespace Engine {

class SceneObject;
class Sprite;

struct DrawStats {
    int DrawCalls = 0;
    int Quads = 0;
};

/// Turns the scenes into pixels. It does nothing unless asked, so a headless frame costs nothing here.
class Renderer {
public:
    /// Draws to the window, whose context must be current.
    static void DrawToWindow();
    /// Draws without showing and waits for the result. Without a window, the first call opens a context of its own,
    /// and throws `std::runtime_error` if the system has none to give.
    static void DrawOffscreen();
    /// The scenes as they stand, at the size of the screen.
    static Bitmap Screenshot();
    /// Makes the file's folder if needed. False, with an error logged, on any failure.
    static bool SaveScreenshot(const std::filesystem::path& file);

    /// Gets ready, over the next frames, the pictures and glyphs that the objects and all below them would draw as
    /// they stand, active or not, and the pictures of things yet to be made, at their own size in the world; so that
    /// the frame in which they first show need not load them all. Takes the place of the previous call. Does nothing
    /// unless frames are being drawn. The pictures must outlive the warm-up, as content does.
    static void WarmUp(std::span<const SceneObject* const> roots, std::span<const Sprite* const> pictures = {});

    /// The part of a frame that comes before the graphics driver, for benchmarks.
    static void PaintOnly();
    static DrawStats LastStats();

    /// The window calls this once its context is current. Throws `std::runtime_error` if the driver will not do.
    static void AttachToCurrentContext();
    /// Frees all graphics resources, before their context goes.
    static void Shutdown();
};

}  // namespace Engine
