#pragma once

#include <span>
#include <vector>

#include "engine/text/text_shaper.h"

namespace Engine {

/// The height of a line at a line spacing of 1, in ems.
inline constexpr float kLineHeight = 1.2f;

struct TextLine {
    std::size_t First = 0;
    std::size_t End = 0;
    float Width = 0.0f;  ///< Ems, without the spaces at its end.
    float Scale = 1.0f;  ///< Of its largest glyph.
};

struct BrokenText {
    std::vector<TextLine> Lines;  ///< At least one, which may be empty.
    Vec2 Size{};                  ///< Ems.
    bool HasCutWord = false;
};

/// Fills each line with as many words as fit in `width` ems. A word wider than that is cut.
BrokenText BreakLines(std::span<const Glyph> glyphs, float width, float lineSpacing);

/// The indices of the line's glyphs from left to right.
std::vector<std::size_t> VisualOrder(std::span<const Glyph> glyphs, const TextLine& line);

}  // namespace Engine
