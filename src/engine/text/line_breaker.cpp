/*
 * Splits shaped glyphs into lines and puts each line into display order. `BreakLines` walks the
 * glyphs in reading order, finding a line's end and then measuring it, and each line starts where
 * the last one ended. `VisualOrder` works on one finished line, since direction can only be
 * mirrored once the breaks are known.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Ems. Lets a text fit in exactly the width that was measured for it, whatever the rounding.
constexpr float kSlack = 0.001f;

/// Where the line that starts at `first` ends.
std::size_t FindLineEnd(std::span<const Glyph> glyphs, std::size_t first, float width, bool& hasCutWord) {
    // While this equals `first`, no place to break has been found within the line.
    std::size_t lastBreak = first;
    float pen = 0.0f;
    for (std::size_t index = first; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        if (glyph.EndsParagraph) {
            return index + 1;
        }
        if (glyph.MayStartLine) {
            lastBreak = index;
        }
        pen += glyph.Advance;
        // Spaces may hang over the edge, and the first glyph always stays, so every line advances.
        // With glyphs of 1 em and a width of 3, "ab cd" breaks before the c, while "abcd" is cut
        // before the d.
        if (pen > width + kSlack && !glyph.IsSpace && index > first) {
            hasCutWord = hasCutWord || lastBreak == first;
            return lastBreak == first ? index : lastBreak;
        }
    }
    return glyphs.size();
}

TextLine MeasureLine(std::span<const Glyph> glyphs, std::size_t first, std::size_t end) {
    TextLine line{.First = first, .End = end, .Width = 0.0f, .Scale = first == end ? 1.0f : 0.0f};
    float pen = 0.0f;
    for (const Glyph& glyph : glyphs.subspan(first, end - first)) {
        pen += glyph.Advance;
        // A space counts only once something visible follows it.
        line.Width = glyph.IsSpace ? line.Width : pen;
        line.Scale = std::max(line.Scale, glyph.Scale);
    }
    return line;
}

}  // namespace

BrokenText BreakLines(std::span<const Glyph> glyphs, float width, float lineSpacing) {
    BrokenText text;
    for (std::size_t first = 0;;) {
        const std::size_t end = FindLineEnd(glyphs, first, width, text.HasCutWord);
        const TextLine line = MeasureLine(glyphs, first, end);
        text.Size.x = std::max(text.Size.x, line.Width);
        // Spacing applies from the second line on: two lines of scale 1 at a spacing of 1.5 take
        // 1.2 + 1.8 = 3 ems.
        text.Size.y += line.Scale * kLineHeight * (text.Lines.empty() ? 1.0f : lineSpacing);
        text.Lines.push_back(line);
        // A text that ends with a paragraph's end gets one more, empty line. Testing `first ==
        // end` first keeps `back()` from being called on an empty text.
        if (end == glyphs.size() && (first == end || !glyphs.back().EndsParagraph)) {
            return text;
        }
        first = end;
    }
}

std::vector<std::size_t> VisualOrder(std::span<const Glyph> glyphs, const TextLine& line) {
    std::vector<std::size_t> order(line.End - line.First);
    std::iota(order.begin(), order.end(), line.First);
    int deepest = 0;
    for (const std::size_t index : order) {
        deepest = std::max(deepest, glyphs[index].Level);
    }
    // Spaces at the end of the line stay there, outside its measured width.
    const auto end = std::find_if(order.rbegin(), order.rend(), [&](auto i) { return !glyphs[i].IsSpace; }).base();
    // Each change of direction mirrors everything within it, the innermost first.
    for (int level = deepest; level > 0; --level) {
        // Levels 1 2 2 start as 0 1 2, become 0 2 1 at level 2 and 1 2 0 at level 1, so the inner
        // pair still reads from left to right.
        const auto isWithin = [&](std::size_t index) { return glyphs[index].Level >= level; };
        for (auto from = order.begin(); (from = std::find_if(from, end, isWithin)) != end;) {
            const auto to = std::find_if_not(from, end, isWithin);
            std::reverse(from, to);
            from = to;
        }
    }
    return order;
}

}  // namespace Engine
