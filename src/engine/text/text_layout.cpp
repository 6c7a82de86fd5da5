/*
 * Turns a tagged string into placed glyphs, draws them and answers questions about carets and
 * links. The constructor does the parsing and shaping once; Arrange then chooses a font size,
 * breaks the lines and gives each glyph its cell. Draw, LinkAt, CaretAt and ByteAt read those
 * cells, so they need an Arrange first and follow the latest one. Glyphs and broken lines are kept
 * in ems, which lets a new size be tried by breaking again and multiplying, without shaping again.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_breaker.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Each step halves the range of sizes, so seven leave 1/128 of it: between 16 and 32 the result is
// within 0.125 of the limit.
constexpr int kShrinkSteps = 7;
constexpr float kItalicSlant = 0.2f;
// Ems of width that TrySize forgives, so that a rounding error does not count as overflow.
constexpr float kWidthSlack = 0.01f;
/// Ems by which the lines may be higher than the box: that much of the first and last is blank.
constexpr float kHeightSlack = 0.2f;

/// How much of the spare room comes before the text.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    // Relies on both enums counting 0, 1, 2, which gives 0, 0.5 and 1. Reordering the enumerators
    // would move the text.
    return static_cast<float>(alignment) / 2.0f;
}

}  // namespace

struct TextLayout::State {
    struct Placement {
        Rect Cell;  ///< As wide as the glyph's advance and as high as its line.
        float Baseline = 0.0f;
    };

    TextStyle Style;
    RichText Text;
    std::vector<Glyph> Glyphs;
    // In ems; stays 0 for a text without characters.
    float CapitalHeight = 0.0f;

    // What one em measures in units of the box; 0 until the first Arrange.
    float FontSize = 0.0f;
    BrokenText Broken;
    std::vector<Placement> Places;  ///< One for each glyph.
    Rect EndCaret;
    bool Overflows = false;

    // Advances are in ems, so the width is converted to ems too: a box 320 wide holds 10 ems at
    // size 32 and 20 at size 16.
    BrokenText Break(float width, float fontSize) const {
        return BreakLines(Glyphs, Style.Wrap ? width / fontSize : kUnlimited, Style.LineSpacing);
    }

    // Leaves FontSize, Broken and Overflows as this attempt made them, whether it fits or not, so
    // the last call decides what PlaceLines sees.
    bool TrySize(Vec2 room, float fontSize) {
        FontSize = fontSize;
        Broken = Break(room.x, fontSize);
        const Vec2 needed = (Broken.Size - Vec2(kWidthSlack, kHeightSlack)) * fontSize;
        // A cut word counts as not fitting even when the lines do, so shrinking goes on in search
        // of a size that keeps words whole.
        Overflows = !Glyphs.empty() && (Broken.HasCutWord || needed.x > room.x || needed.y > room.y);
        return !Overflows;
    }

    void ChooseSize(Vec2 room) {
        const bool mayShrink = Style.MinSize > 0.0f && Style.MinSize < Style.Size;
        if (TrySize(room, Style.Size) || !mayShrink) {
            return;
        }
        // The smallest size is assumed to fit without being tried. If nothing larger fits it is
        // used anyway, and Overflows then tells the truth. Between 16 and 32 the first try is 24,
        // then 28 or 20.
        float fitting = Style.MinSize;
        float tooLarge = Style.Size;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2.0f;
            (TrySize(room, middle) ? fitting : tooLarge) = middle;
        }
        // The last step of the loop may have tried a size that was too large, so the lines are
        // broken once more for the chosen one.
        TrySize(room, fitting);
    }

    void PlaceLines(const Rect& box) {
        Places.resize(Glyphs.size());
        // Starts at the top edge of the text, as y grows upwards. With a box from 0 to 100 and 40
        // of text, that is 100 for top, 70 for middle and 40 for bottom. Text higher than the box
        // makes the spare room negative, and middle alignment then sticks out equally at both
        // ends.
        float bottom = box.Max.y - (box.Height() - Broken.Size.y * FontSize) * LeadingShare(Style.VerticalAlign);
        for (const TextLine& line : Broken.Lines) {
            const float height = line.Scale * kLineHeight * FontSize;
            // LineSpacing scales only the step down to a later line, so it does not push the first
            // line away from the top.
            bottom -= height * (&line == &Broken.Lines.front() ? 1.0f : Style.LineSpacing);
            // Capitals sit in the very middle of the line, so that a label looks centred on its button.
            const float baseline = bottom + (height - CapitalHeight * line.Scale * FontSize) / 2.0f;
            float pen = box.Min.x + (box.Width() - line.Width * FontSize) * LeadingShare(Style.Align);
            // The pen goes from left to right over the glyphs as seen, while Places keeps the
            // reading order of Glyphs, so that one index serves both lists.
            for (const std::size_t index : VisualOrder(Glyphs, line)) {
                const float advance = Glyphs[index].Advance * FontSize;
                Places[index] = {{{pen, bottom}, {pen + advance, bottom + height}}, baseline};
                pen += advance;
            }
            // Every line overwrites this, so the last one decides.
            EndCaret = {{pen, bottom}, {pen, bottom + height}};
        }
    }

    Rect CaretBefore(std::size_t glyph) const {
        if (glyph >= Places.size()) {
            return EndCaret;
        }
        const Rect& cell = Places[glyph].Cell;
        // A glyph that runs from right to left begins at its right edge, so the caret before it
        // stands there.
        const float x = Glyphs[glyph].Level % 2 == 1 ? cell.Max.x : cell.Min.x;
        return {{x, cell.Min.y}, {x, cell.Max.y}};
    }

    void DrawLetter(DrawList& list, std::size_t index, float pixelScale, float outline, const Color& color) const {
        const Glyph& glyph = Glyphs[index];
        const float em = FontSize * glyph.Scale;
        const GlyphQuad quad = CachedGlyph(*glyph.Face, glyph.Id, em * pixelScale, outline);
        if (!quad.Page) {
            return;
        }
        // ShapeText has already multiplied the offset by the glyph's scale. Using `em` here would
        // apply the scale twice.
        const Vec2 pen = Vec2(Places[index].Cell.Min.x, Places[index].Baseline) + glyph.Offset * FontSize;
        const float slant = Text.Formats[glyph.Character].IsItalic ? kItalicSlant : 0.0f;
        DrawList::Quad corners = DrawList::CornersOf(quad.Area);
        for (Vec2& corner : corners) {
            // The slant moves a corner by its height over the baseline: 0.7 em up goes 0.14 em to
            // the right, and what hangs below goes left. The baseline itself stays put.
            corner = {pen.x + (corner.x + corner.y * slant) * em, pen.y + corner.y * em};
        }
        list.AddQuad(*quad.Page, corners, quad.Uvs, color);
    }

    void DrawPicture(DrawList& list, std::size_t index, const Sprite& picture, float alpha) const {
        const float em = FontSize * Glyphs[index].Scale;
        // Dividing by the height keeps the proportions: a 64 by 32 sprite becomes 2.3 by 1.15 ems.
        const Vec2 size = picture.Size() / picture.Size().y * kInlinePictureHeight * em;
        // Centred on half the height of the capitals, so a picture lines up with the letters
        // beside it.
        const Vec2 middle{Places[index].Cell.Center().x, Places[index].Baseline + CapitalHeight * em / 2.0f};
        list.AddSprite(picture, Rect::Around(middle, size), {.Tint = kWhite.WithAlpha(alpha)});
    }
};

TextLayout::TextLayout() : _state(std::make_unique<State>()) {}

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : TextLayout() {
    _state->Style = style;
    // Kept above 0 because Break and the outline width in Draw divide by it.
    _state->Style.Size = std::max(style.Size, std::numeric_limits<float>::epsilon());
    _state->Text = RichText::Parse(text, _state->Style);
    // A text with no characters left after parsing needs no font, so the default one is not looked
    // up.
    if (!_state->Text.Characters.empty()) {
        const Font& font = style.Font ? *style.Font : *RenderSettings::Get().DefaultFont;
        _state->Glyphs = ShapeText(_state->Text, font);
        _state->CapitalHeight = font.Face().CapitalHeight();
    }
}

// Defaulted here because State is incomplete in the header. A moved-from layout has no State, so
// it may only be assigned to or destroyed.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

// Breaks into a temporary, so the current arrangement stays as it is.
Vec2 TextLayout::Measure(float width) const {
    return _state->Glyphs.empty() ? Vec2() : _state->Break(width, _state->Style.Size).Size * _state->Style.Size;
}

void TextLayout::Arrange(const Rect& box) {
    // Must come before PlaceLines, which reads the FontSize and Broken set here.
    _state->ChooseSize(box.Size());
    _state->PlaceLines(box);
}

Vec2 TextLayout::Size() const {
    return _state->Glyphs.empty() ? Vec2() : _state->Broken.Size * _state->FontSize;
}

float TextLayout::FontSize() const {
    return _state->FontSize;
}

float TextLayout::SmallestLetterSize() const {
    float smallest = 0.0f;
    for (const Glyph& glyph : _state->Glyphs) {
        // Pictures and newlines have no face and are passed over. A `smallest` of 0 means that no
        // letter was found yet.
        if (glyph.Face && !glyph.IsSpace && (smallest == 0.0f || glyph.Scale * _state->FontSize < smallest)) {
            smallest = glyph.Scale * _state->FontSize;
        }
    }
    return smallest;
}

int TextLayout::LineCount() const {
    return _state->Glyphs.empty() ? 0 : static_cast<int>(_state->Broken.Lines.size());
}

bool TextLayout::Overflows() const {
    return _state->Overflows;
}

const std::vector<TextLink>& TextLayout::Links() const {
    return _state->Text.Links;
}

int TextLayout::LinkAt(Vec2 point) const {
    for (std::size_t index = 0; index < _state->Places.size(); ++index) {
        if (_state->Places[index].Cell.Contains(point)) {
            // Goes through Character because a character may have several glyphs, so the index of
            // a glyph is not one into Formats.
            return _state->Text.Formats[_state->Glyphs[index].Character].Link;
        }
    }
    return -1;
}

void TextLayout::SetLinkColor(int link, const Color& color) {
    for (TextFormat& format : _state->Text.Formats) {
        // Characters outside links carry -1, so without the first test a `link` of -1 would tint
        // all of them.
        if (link >= 0 && format.Link == link) {
            format.Tint = color;
        }
    }
}

Rect TextLayout::CaretAt(std::size_t byte) const {
    const auto next = std::ranges::find_if(
        _state->Glyphs, [&](const Glyph& glyph) { return _state->Text.SourceBytes[glyph.Character] >= byte; });
    return _state->CaretBefore(static_cast<std::size_t>(next - _state->Glyphs.begin()));
}

std::size_t TextLayout::ByteAt(Vec2 point) const {
    std::size_t nearest = 0;
    std::pair smallest{kUnlimited, kUnlimited};
    // Runs one past the last glyph, so that the end caret competes too.
    for (std::size_t index = 0; index <= _state->Places.size(); ++index) {
        const Vec2 gap = glm::abs(_state->CaretBefore(index).Center() - point);
        // Pairs compare height first, so the nearest line wins and the column only decides within
        // it.
        if (const std::pair lineThenColumn{gap.y, gap.x}; lineThenColumn < smallest) {
            smallest = lineThenColumn;
            nearest = index;
        }
    }
    const std::vector<std::size_t>& bytes = _state->Text.SourceBytes;
    if (nearest < _state->Glyphs.size()) {
        return bytes[_state->Glyphs[nearest].Character];
    }
    // The last entry is the length of the source, so a click at the end lands behind any closing
    // tags.
    return bytes.empty() ? 0 : bytes.back();
}

void TextLayout::Draw(DrawList& list, const Color& color) const {
    const State& state = *_state;
    const float pixelScale = list.PixelScale();
    if (state.Style.OutlineWidth > 0.0f) {
        // All outlines first, or each would cut into the letter before. They fade early, so as not to show through.
        const Color outlineColor = state.Style.OutlineColor.WithAlpha(state.Style.OutlineColor.A * color.A * color.A);
        for (std::size_t index = 0; index < state.Places.size(); ++index) {
            if (state.Glyphs[index].Face && !state.Glyphs[index].IsSpace) {
                // Divided by the full size to get ems, so the outline shrinks with the text: 2 at
                // size 32 is 0.0625 em.
                state.DrawLetter(list, index, pixelScale, state.Style.OutlineWidth / state.Style.Size, outlineColor);
            }
        }
    }
    for (std::size_t index = 0; index < state.Places.size(); ++index) {
        const TextFormat& format = state.Text.Formats[state.Glyphs[index].Character];
        if (format.Picture) {
            state.DrawPicture(list, index, *format.Picture, color.A);
        } else if (!state.Glyphs[index].IsSpace) {
            const Color fill = format.Tint ? format.Tint->WithAlpha(format.Tint->A * color.A) : color;
            state.DrawLetter(list, index, pixelScale, 0.0f, fill);
        }
    }
}

}  // namespace Engine
