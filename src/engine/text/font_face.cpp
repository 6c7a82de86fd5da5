/*
 * Wraps one font file, opened twice: HarfBuzz turns text into glyphs and positions, FreeType turns
 * a glyph into a picture. `Open` keeps one face for each path and hands out plain pointers to it.
 * Shaping gives lengths in ems, which hold for every size, while rendering works in pixels. Both
 * reuse handles that belong to the face, so each call first resets what the one before it left
 * there.
 */
#include "engine/text/font_face.h"

#include <cstring>
#include <map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace Engine {
namespace {

constexpr float kSubpixels = 64.0f;
constexpr int kRim = 1;

// Copies FreeType's coverage, one byte a pixel, into the alpha of white pixels, leaving a rim of
// one pixel untouched on every side. A 10 by 12 glyph gives a 12 by 14 picture.
FontFace::GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    if (width == 0 || height == 0) {
        // A space, for instance, has no pixels and gets no rim either.
        return {};
    }
    Bitmap pixels(width + 2 * kRim, height + 2 * kRim);
    for (int y = 0; y < height; ++y) {
        // Rows are `pitch` bytes apart, which may be more than the width.
        const unsigned char* from = coverage.buffer + static_cast<std::ptrdiff_t>(y) * coverage.pitch;
        std::uint8_t* to = pixels.At(kRim, y + kRim);
        std::memset(to, UINT8_MAX, static_cast<std::size_t>(width) * Bitmap::kChannels);
        for (int x = 0; x < width; ++x) {
            to[x * Bitmap::kChannels + 3] = from[x];
        }
    }
    // The rim moves the corner one pixel left and one up; y points up, hence the plus.
    return {std::move(pixels), {glyph.left - kRim, glyph.top + kRim}};
}

}  // namespace

struct FontFace::Handles {
    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    FT_Stroker Stroker = nullptr;
    hb_font_t* Shaper = nullptr;
    hb_buffer_t* Buffer = hb_buffer_create();

    // Also runs after an `Open` that failed halfway, with some handles still null. The stroker has
    // to go before the library it came from; closing the library frees `Outlines` too.
    ~Handles() {
        hb_buffer_destroy(Buffer);
        hb_font_destroy(Shaper);
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(Library);
    }

    bool Open(const char* file) {
        if (FT_Init_FreeType(&Library) != 0 || FT_New_Face(Library, file, 0, &Outlines) != 0 ||
            FT_Stroker_New(Library, &Stroker) != 0) {
            return false;
        }
        hb_blob_t* blob = hb_blob_create_from_file(file);
        hb_face_t* face = hb_face_create(blob, 0);
        Shaper = hb_font_create(face);
        // The font holds its own reference to the face, and the face to the blob, so only the
        // local references are dropped here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return true;
    }

    // The shaper's scale is left at its default, font units. With 2048 units to the em, 1024
    // becomes 0.5.
    float ToEms(hb_position_t units) const {
        return static_cast<float>(units) / static_cast<float>(Outlines->units_per_EM);
    }
};

const FontFace* FontFace::Open(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::unique_ptr<FontFace>> faces;
    std::unique_ptr<FontFace>& face = faces[file];
    // A failed file leaves a null entry, so the next call for it tries again.
    if (!face) {
        auto handles = std::make_unique<Handles>();
        if (handles->Open(file.c_str())) {
            face.reset(new FontFace(std::move(handles)));
        }
    }
    return face.get();
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {
    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(_handles->Shaper, 'H', &capital);
    hb_font_get_glyph_extents(_handles->Shaper, capital, &extents);
    // The top of the H above the baseline serves as the height of capitals.
    _capitalHeight = _handles->ToEms(extents.y_bearing);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->Shaper, character, &glyph) != 0;
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t count,
                                                   bool isRightToLeft) const {
    hb_buffer_t* buffer = _handles->Buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text is passed, not just the range, so that letters at its edges can join with
    // their neighbours. It also makes the clusters count from the start of `text`, as `Character`
    // does.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in the script and language; the direction set above is kept.
    hb_buffer_guess_segment_properties(buffer);
    // Ligatures look cramped under an outline, and leave no place for a caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->Shaper, buffer, &noLigatures, 1);
    if (isRightToLeft) {
        // HarfBuzz returns right-to-left glyphs from left to right; reversing them restores
        // reading order.
        hb_buffer_reverse(buffer);
    }

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(length);
    for (unsigned index = 0; index < length; ++index) {
        glyphs[index] = {.Id = infos[index].codepoint,
                         .Character = infos[index].cluster,
                         .Advance = _handles->ToEms(places[index].x_advance),
                         .Offset = {_handles->ToEms(places[index].x_offset), _handles->ToEms(places[index].y_offset)}};
    }
    return glyphs;
}

FontFace::GlyphPicture FontFace::Render(std::uint32_t glyph, int pixelsPerEm, float outlinePixels) const {
    FT_Face face = _handles->Outlines;
    FT_Glyph shape = nullptr;
    // The size belongs to the shared face and must be set before the glyph is loaded.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0.0f) {
        // The radius is in 64ths of a pixel: 1.5 pixels become 96.
        FT_Stroker_Set(_handles->Stroker, static_cast<FT_Fixed>(outlinePixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, _handles->Stroker, /*inside=*/0, /*destroy=*/1);
    }
    GlyphPicture picture;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // Stroking and rendering replace `shape` and free what it held, so this frees whichever glyph
    // is left, even after a failed rendering.
    FT_Done_Glyph(shape);
    return picture;
}

}  // namespace Engine
