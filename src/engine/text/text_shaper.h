#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/rich_text.h"

namespace Engine {

class Font;
class FontFace;

/// Height of an inline picture, in ems.
inline constexpr float kInlinePictureHeight = 1.15f;

/// A letter or an inline picture. Lengths are in ems of the style's size.
struct Glyph {
    const FontFace* Face = nullptr;  ///< None for a picture.
    std::uint32_t Id = 0;
    std::size_t Character = 0;  ///< Index into the rich text.
    float Advance = 0.0f;
    Vec2 Offset{};
    float Scale = 1.0f;
    int Level = 0;  ///< Depth of changes of direction; odd runs from right to left.
    bool IsSpace = false;
    bool EndsParagraph = false;
    bool MayStartLine = false;
};

/// The glyphs in reading order, with fonts chosen, kerning applied and the places for line breaks marked.
std::vector<Glyph> ShapeText(const RichText& text, const Font& font);

}  // namespace Engine
