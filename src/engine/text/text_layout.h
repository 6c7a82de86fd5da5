#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace Engine {

class DrawList;
class Font;

enum class ETextAlign { Left, Center, Right };
enum class EVerticalAlign { Top, Middle, Bottom };

/// Lengths are in the units of the box that the text is arranged in.
struct TextStyle {
    const Engine::Font* Font = nullptr;  ///< None is `RenderSettings::DefaultFont`.
    float Size = 32.0f;
    float MinSize = 0.0f;  ///< Above 0, the text shrinks as far as this to fit its box.
    ETextAlign Align = ETextAlign::Center;
    EVerticalAlign VerticalAlign = EVerticalAlign::Middle;
    bool Wrap = true;
    bool RichText = true;       ///< Otherwise tags show as written, as what a player typed should.
    float LineSpacing = 1.0f;   ///< A factor; at 1 a line is 1.2 times the size.
    float OutlineWidth = 0.0f;  ///< Outside the letters; shrinks with them.
    Color OutlineColor = kInk;

    bool operator==(const TextStyle&) const = default;
};

struct TextLink {
    std::string Id;
    std::string Text;
};

/// A shaped UTF-8 text. Making one is the costly step, arranging it is cheap, and neither needs a graphics device.
///
/// Tags: `<b>`, `<i>`, `<color=#rrggbb[aa]>` or `<color=Gold>`, `<size=30>` or `<size=80%>`, `<link="id">`, each with
/// its closing tag;
/// `<br>`; `<sprite name="icons/coin">`. Anything else between angle brackets is shown as it is written.
class TextLayout {
public:
    TextLayout();
    TextLayout(std::string_view text, const TextStyle& style);
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// The room it would take at the style's full size, wrapped at `width` if the style wraps. Zero for no text.
    Vec2 Measure(float width = std::numeric_limits<float>::infinity()) const;
    /// Breaks, sizes and aligns the lines in `box`. All that follows is about the last arrangement.
    void Arrange(const Rect& box);

    Vec2 Size() const;
    float FontSize() const;
    /// The size of the smallest letter as last arranged, `<size>` tags included; 0 when no letter shows.
    float SmallestLetterSize() const;
    int LineCount() const;
    /// It sticks out of its box, or a word had to be cut in two.
    bool Overflows() const;

    /// In the order of the text; known without arranging.
    const std::vector<TextLink>& Links() const;
    /// The index of the link under the point, or -1.
    int LinkAt(Vec2 point) const;
    void SetLinkColor(int link, const Color& color);

    /// A rectangle without width, as high as its line, before the character that starts at that byte of the text.
    Rect CaretAt(std::size_t byte) const;
    /// The byte at which a click there puts the caret.
    std::size_t ByteAt(Vec2 point) const;

    /// `color` is for the letters that no tag colours. Its alpha applies to everything.
    void Draw(DrawList& list, const Color& color) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace Engine
