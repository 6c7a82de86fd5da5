/*
 * Paints the scenes into one shared draw list and hands the result to a graphics device, which
 * draws it to the window or to an offscreen target. The device comes either from a window that
 * attaches its context or, failing that, from a context opened by the first call that draws.
 * Painting needs no device, so benchmarks and statistics work without one.
 */
#include "engine/render/renderer.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/painting/scene_painter.h"
#include "engine/render/painting/warm_up.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

struct Graphics {
    std::optional<OffscreenContext> OwnContext;
    std::optional<GraphicsDevice> Device;
    DrawList List;
};

Graphics& Shared() {
    // Never destroyed: at exit the driver may be gone before static storage is.
    static auto* graphics = new Graphics();
    return *graphics;
}

GraphicsDevice& Device() {
    // A window that has attached leaves the device set, so no second context is opened. Otherwise
    // the context must come first, for the device is built on the current one.
    if (!Shared().Device) {
        Shared().OwnContext.emplace();
        Shared().Device.emplace();
    }
    return *Shared().Device;
}

const DrawData& PaintedFrame() {
    PaintScenes(Shared().List);
    const std::vector<const Texture*> soonDrawn = WarmUp::TakeLargePictures();
    if (Shared().Device) {
        Shared().Device->Preload(soonDrawn);
    }
    return Shared().List.Data();
}

}  // namespace

void Renderer::DrawToWindow() {
    // The device is fetched before the arguments are evaluated, so even the first frame's painting
    // finds it and can preload. Only this path applies a quality scale.
    Device().DrawToWindow(PaintedFrame(), Screen::Size(), RenderSettings::Get().QualityScale(Screen::QualityLevel()));
}

void Renderer::DrawOffscreen() {
    Device().DrawOffscreen(PaintedFrame(), Screen::Size());
}

Bitmap Renderer::Screenshot() {
    return Device().DrawOffscreen(PaintedFrame(), Screen::Size()).Read();
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    try {
        // A bare name such as shot.png has an empty parent path; made absolute, its parent is the
        // current directory.
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        if (Screenshot().SavePng(file)) {
            return true;
        }
        Log::Error("Could not write the screenshot {}", file.string());
    } catch (const std::exception& error) {
        Log::Error("Could not take the screenshot {}: {}", file.string(), error.what());
    }
    return false;
}

void Renderer::WarmUp(std::span<const SceneObject* const> roots, std::span<const Sprite* const> pictures) {
    // Without drawing there is nothing to get ready, and a run that draws nothing stays as it is.
    if (Shared().Device) {
        Engine::WarmUp::Queue(roots, pictures);
    }
}

void Renderer::PaintOnly() {
    PaintedFrame();
}

DrawStats Renderer::LastStats() {
    return {.DrawCalls = Shared().Device ? Shared().Device->LastDrawCalls() : 0,
            .Quads = static_cast<int>(Shared().List.Data().Vertices.size() / DrawList::Quad().size())};
}

void Renderer::AttachToCurrentContext() {
    Shared().Device.emplace();
}

void Renderer::Shutdown() {
    Engine::WarmUp::Clear();
    // The device goes before the context, since its resources can be freed only while that exists.
    Shared().Device.reset();
    Shared().OwnContext.reset();
}

}  // namespace Engine
