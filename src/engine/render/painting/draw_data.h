#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class Texture;

enum class EMasking { None, VisibleInside, VisibleOutside, DrawsMask };

struct PackedColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    /// Clamps each value to 0..1.
    static PackedColor From(float red, float green, float blue, float alpha);
    static PackedColor Premultiplied(const Color& color);
    bool operator==(const PackedColor&) const = default;
};

struct Vertex {
    Vec2 Position;  ///< Screen pixels.
    Vec2 Uv;
    float TextureIndex;   ///< Into `DrawData::Textures`.
    PackedColor Tint;     ///< Premultiplied; multiplies the texture.
    PackedColor Overlay;  ///< Added wherever the texture is solid.
    PackedColor Gloss;    ///< The colour of the shine, and in place of alpha the amount of gilding.
    float ShineDistance;  ///< From the middle of the shine; its edges are at -1 and 1.
};

/// Quads that can be drawn with one call.
struct Batch {
    int FirstQuad = 0;
    int QuadCount = 0;
    int TextureIndex = 0;  ///< Of its first quad. The others have the same, or all are atlas pages.
    Rect Clip;
    EMasking Masking = EMasking::None;
    bool HasEffects = false;
};

struct Pass {
    Rect Viewport;
    Color Background;
    bool HasMasks = false;
    std::vector<Batch> Batches;
};

/// One frame, ready for the graphics device.
struct DrawData {
    std::vector<const Texture*> Textures;
    std::vector<Vertex> Vertices;  ///< Four to a quad.
    std::vector<Pass> Passes;
};

}  // namespace Engine
