#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

namespace Engine {

class FontFace;

struct GlyphQuad {
    const Texture* Page = nullptr;  ///< None for a glyph that shows nothing.
    Rect Area;                      ///< Ems from the pen.
    DrawList::Quad Uvs{};
};

/// The glyph rendered a little larger than `pixelsPerEm`, its size on the screen, which keeps it sharp at any
/// resolution and between pixels. `outline` grows it by that many ems. Valid for the frame being drawn.
GlyphQuad CachedGlyph(const FontFace& face, std::uint32_t glyph, float pixelsPerEm, float outline);

}  // namespace Engine
