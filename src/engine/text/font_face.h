#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"

namespace Engine {

/// One open font file. Lengths are in ems unless they say otherwise.
class FontFace {
public:
    struct ShapedGlyph {
        std::uint32_t Id = 0;
        std::size_t Character = 0;  ///< Index of the first character it stands for.
        float Advance = 0.0f;
        glm::vec2 Offset{};
    };

    struct GlyphPicture {
        Bitmap Pixels;         ///< White, with a clear rim.
        glm::ivec2 TopLeft{};  ///< In pixels from the pen, y up.
    };

    /// Faces are opened once and kept. Null if the file is no font.
    static const FontFace* Open(const std::filesystem::path& file);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t character) const;
    float CapitalHeight() const { return _capitalHeight; }

    /// The glyphs for `count` characters from `first`, in reading order whichever way the text runs.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t count,
                                   bool isRightToLeft) const;

    /// The glyph at `pixelsPerEm`, grown by `outlinePixels` all round.
    GlyphPicture Render(std::uint32_t glyph, int pixelsPerEm, float outlinePixels) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
    float _capitalHeight = 0.0f;
};

}  // namespace Engine
