/*
 * Times the drawing of many sprites in one offscreen frame, and reports an error if the last frame
 * took more draw calls than allowed. The scene is built and drawn once before the timed loop, so
 * setup and first-draw costs stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/app/frame_loop.h"
#include "engine/assets/content_library.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {
namespace {

constexpr int kSprites = 600;
constexpr int kAllowedDrawCalls = 3;

/// Item pictures strewn over a 1920 x 1080 screen; the argument is the percentage that is gilded and outlined.
void DrawAtlasSprites(benchmark::State& state) {
    if (!Content().IsLoaded()) {
        Content().Load(Paths::Content(), Paths::Baked());
    }
    std::vector<const Sprite*> items = Content().All<Sprite>();
    std::erase_if(items, [](const Sprite* sprite) { return sprite->Outlines().empty(); });
    // The fixed seed repeats the scene. Each sprite draws its numbers in the same order whatever
    // the percentage, so both arguments get the same layout.
    Random random(1);
    SceneObject::Create("Camera").Add<Camera>();
    for (int index = 0; index < kSprites; ++index) {
        auto& item = SceneObject::Create("Item").Add<SpriteRenderer>();
        // Wraps around the list, which must hold at least one sprite with outlines.
        item.Sprite = items[index % items.size()];
        // One roll sets both values, so a sprite has both effects or neither.
        item.Material.ColorRampBlend = item.Material.OutlineAlpha = random.Next(100) < state.range() ? 1.0f : 0.0f;
        item.Owner().SetPosition({random.Range(-10.0f, 10.0f), random.Range(-5.0f, 5.0f)});
        item.Owner().SetRotation(random.Range(0.0f, 360.0f));
    }
    Renderer::DrawOffscreen();

    for ([[maybe_unused]] const auto frame : state) {
        Renderer::DrawOffscreen();
    }

    state.counters["draw_calls"] = Renderer::LastStats().DrawCalls;
    if (Renderer::LastStats().DrawCalls > kAllowedDrawCalls) {
        state.SkipWithError("The sprites no longer batch.");
    }
    ResetEngine();
}
BENCHMARK(DrawAtlasSprites)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Engine
