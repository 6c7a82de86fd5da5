/*
 * Turns rich text into glyphs measured in ems, with the places where a line may start marked. Each
 * character first gets a face, a scale and a direction level; neighbours that agree in all three
 * are then shaped together as one run. Pictures and newlines have no face and pass through as
 * single glyphs. Lines are not broken or reordered here, so the result holds for any width and
 * font size.
 */
#include "engine/text/text_shaper.h"

#include <algorithm>

#include <fribidi.h>

#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

namespace Engine {
namespace {

// Text wholly below this skips the pass through FriBidi and keeps level 0.
constexpr char32_t kFirstRightToLeft = 0x0590;
// In ems, for both sides together, as the picture is drawn in the middle of its advance.
constexpr float kPictureMargin = 0.1f;
/// French sets these off with a space, at which a line must not break.
constexpr std::u32string_view kClosingMarks = U":;!?%»、。！？）」";
constexpr std::u32string_view kOpeningMarks = U"«（「";

/// Scripts written without spaces, which may break between any two characters.
bool IsIdeographic(char32_t character) {
    // The range takes in kana as well. Hangul syllables lie above it and break at spaces instead.
    return character >= U'⺀' && character <= U'鿿';
}

bool IsOneOf(char32_t character, std::u32string_view marks) {
    return marks.find(character) != std::u32string_view::npos;
}

bool MayBreakBefore(std::u32string_view text, std::size_t index) {
    // A space stays at the end of the line before, and a closing mark stays with what it closes,
    // even across a space, as in `Bonjour !`.
    if (index == 0 || text[index] == U' ' || IsOneOf(text[index], kClosingMarks)) {
        return false;
    }
    const char32_t previous = text[index - 1];
    // The start of the text counts as a space, so a hyphen there is treated as a leading one.
    const char32_t earlier = index >= 2 ? text[index - 2] : U' ';
    if (previous == U' ') {
        // Keeps `« Bonjour` together: the space after an opening mark is no place to break.
        return !IsOneOf(earlier, kOpeningMarks);
    }
    if (previous == U'-') {
        // Breaks `well-known` after the hyphen, but neither `-x`, where the hyphen leads, nor
        // `1-2`, where a digit follows.
        return earlier != U' ' && text[index] > U'9';
    }
    return (IsIdeographic(previous) || IsIdeographic(text[index])) && !IsOneOf(previous, kOpeningMarks);
}

std::vector<FriBidiLevel> DirectionLevels(std::u32string_view text) {
    std::vector<FriBidiLevel> levels(text.size());
    if (std::ranges::any_of(text, [](char32_t character) { return character >= kFirstRightToLeft; })) {
        // Neutral, so that FriBidi takes the base direction from the text itself.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        // Only the levels are asked for. The visual order depends on where lines break, which is
        // not known yet.
        if (fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(text.data()), static_cast<int>(text.size()),
                            &direction, nullptr, nullptr, nullptr, levels.data()) == 0) {
            // On failure the whole text is treated as running from left to right.
            std::ranges::fill(levels, 0);
        }
    }
    return levels;
}

/// What characters must share to be shaped together.
struct RunKind {
    const FontFace* Face = nullptr;
    float Scale = 1.0f;
    int Level = 0;

    bool operator==(const RunKind&) const = default;
};

std::vector<RunKind> RunKinds(const RichText& text, const Font& font) {
    const std::vector<FriBidiLevel> levels = DirectionLevels(text.Characters);
    std::vector<RunKind> kinds(levels.size());
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const TextFormat& format = text.Formats[index];
        // Bold text keeps the regular font when that has no bold one.
        const Font& chosen = format.IsBold && font.Bold ? *font.Bold : font;
        const bool isLetter = !format.Picture && text.Characters[index] != U'\n';
        // The face is chosen for each character, so one that needs another face splits the run.
        kinds[index] = {isLetter ? &chosen.FaceFor(text.Characters[index]) : nullptr, format.Scale, levels[index]};
    }
    return kinds;
}

std::vector<FontFace::ShapedGlyph> ShapeRun(const RichText& text, std::size_t first, std::size_t count, RunKind kind) {
    if (kind.Face) {
        // Gets the whole text along with the range, and odd levels are shaped from right to left.
        return kind.Face->Shape(text.Characters, first, count, kind.Level % 2 == 1);
    }
    FontFace::ShapedGlyph glyph{.Character = first};
    if (const Sprite* picture = text.Formats[first].Picture) {
        // A 64 by 32 picture gets 1.15 * 2 + 0.1 = 2.4 ems. A newline skips this and keeps an
        // advance of 0.
        glyph.Advance = kInlinePictureHeight * picture->Size().x / picture->Size().y + kPictureMargin;
    }
    return {glyph};
}

}  // namespace

std::vector<Glyph> ShapeText(const RichText& text, const Font& font) {
    const std::vector<RunKind> kinds = RunKinds(text, font);
    std::vector<Glyph> glyphs;
    glyphs.reserve(kinds.size());
    for (std::size_t first = 0, end = 0; first < kinds.size(); first = end) {
        const RunKind kind = kinds[first];
        do {
            // Takes at least one character, so the outer loop moves on. Without a face it stops
            // there, or two pictures side by side would share one glyph.
            ++end;
        } while (kind.Face && end < kinds.size() && kinds[end] == kind);

        for (const FontFace::ShapedGlyph& shaped : ShapeRun(text, first, end - first, kind)) {
            // Only the first glyph of a character may start a line; otherwise a break could part a
            // letter from its accent.
            const bool startsCharacter = glyphs.empty() || glyphs.back().Character != shaped.Character;
            const char32_t character = text.Characters[shaped.Character];
            glyphs.push_back({.Face = kind.Face,
                              .Id = shaped.Id,
                              .Character = shaped.Character,
                              .Advance = shaped.Advance * kind.Scale,
                              .Offset = shaped.Offset * kind.Scale,
                              .Scale = kind.Scale,
                              .Level = kind.Level,
                              .IsSpace = character == U' ' || character == U'\n',
                              .EndsParagraph = character == U'\n',
                              .MayStartLine = startsCharacter && MayBreakBefore(text.Characters, shaped.Character)});
        }
    }
    return glyphs;
}

}  // namespace Engine
