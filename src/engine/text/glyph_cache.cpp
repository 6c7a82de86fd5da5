/*
 * Renders each glyph once per face, rounded size and rounded outline, and keeps where it lies in
 * the shared atlas. Rounding lets nearby sizes share a picture, and dividing by the rendered size
 * turns its measures back into ems, so a quad fits any text size.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/render/atlas/scratch_atlas.h"
#include "engine/text/font_face.h"

namespace Engine {
namespace {

/// Only these sizes are rendered, so that a text that swells does not make new glyphs every frame.
constexpr std::array kSizes{12, 17, 24, 34, 48, 68, 96, 136, 192, 272, 384};
constexpr float kOversampling = 1.4f;
/// From this size on, a pixel more or less of blur cannot be seen.
constexpr float kLargeText = 96.0f;
constexpr float kOutlineSteps = 128.0f;
constexpr float kMaxOutline = 0.5f;

struct Key {
    const FontFace* Face = nullptr;
    std::uint32_t Glyph = 0;
    std::uint16_t Size = 0;
    std::uint16_t Outline = 0;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        // The outline is at most 64, so it stays within the low 8 bits, below the size.
        return std::hash<const void*>{}(key.Face) ^ (std::size_t{key.Glyph} << 32 | key.Size << 8 | key.Outline);
    }
};

int RenderedSize(float pixelsPerEm) {
    // 20 pixels ask for 28 and get 34; 80 ask for 96 and get it; 100 ask for no extra and get 136.
    // Anything above 384 gets 384.
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * kOversampling, kLargeText));
    return *std::find_if(kSizes.begin(), kSizes.end() - 1,
                         [&](int size) { return static_cast<float>(size) >= wanted; });
}

GlyphQuad Render(const Key& key) {
    const auto size = static_cast<float>(key.Size);
    const FontFace::GlyphPicture picture =
        key.Face->Render(key.Glyph, key.Size, static_cast<float>(key.Outline) / kOutlineSteps * size);
    const ScratchAtlas::Region region = ScratchAtlas::Shared().Add(picture.Pixels);
    const Vec2 extent = Vec2(picture.Pixels.Width(), picture.Pixels.Height()) / size;
    const Vec2 topLeft = Vec2(picture.TopLeft) / size;
    // y points up, so the lower corner lies one height below the top left.
    return {region.Page, {topLeft - Vec2(0.0f, extent.y), topLeft + Vec2(extent.x, 0.0f)}, region.Uvs};
}

}  // namespace

GlyphQuad CachedGlyph(const FontFace& face, std::uint32_t glyph, float pixelsPerEm, float outline) {
    static std::unordered_map<Key, GlyphQuad, KeyHash> quads;
    static int generation = 0;
    // A new atlas generation makes the stored pages and coordinates stale, so all are dropped
    // before the lookup.
    if (std::exchange(generation, ScratchAtlas::Shared().Generation()) != ScratchAtlas::Shared().Generation()) {
        quads.clear();
    }
    // An outline of 0.1 ems is kept as 13 steps of 1/128.
    const Key key{&face, glyph, static_cast<std::uint16_t>(RenderedSize(pixelsPerEm)),
                  static_cast<std::uint16_t>(std::lround(std::clamp(outline, 0.0f, kMaxOutline) * kOutlineSteps))};
    const auto [entry, isNew] = quads.try_emplace(key);
    if (isNew) {
        entry->second = Render(key);
    }
    return entry->second;
}

}  // namespace Engine
