#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Rich text in a rectangle; `TextLayout` lists the tags. It is shaped only once something asks about it or draws it.
class Label final : public Graphic {
    REFLECT(Label, Graphic);

    Label() { BlocksPointer = false; }

    /// Raised with any label whose text has changed.
    static inline Event<Label&> OnAnyTextChanged;

    const std::string& Text() const { return _text; }
    /// Stops following a key.
    void SetText(std::string text);
    /// Shows the key's translation, in whichever language is current, from now on.
    void SetKey(std::string key);

    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    const std::vector<TextLink>& Links() const { return Shaped().Links(); }
    /// The index of the link under the screen point, or -1.
    int LinkAt(Vec2 screen) const;
    /// Lasts until the text changes.
    void SetLinkColor(int link, const Engine::Color& color) { Shaped().SetLinkColor(link, color); }

    /// The text as it lies in the rectangle.
    const TextLayout& Arranged() const;
    /// A rectangle without area is a mere point to align on, which nothing overflows.
    bool Overflows() const;
    /// The visible labels whose text does not fit.
    static std::vector<Label*> AllOverflowing();

    LayoutSize Measure(int axis) const override;
    void Validate(Validation& check) const;

protected:
    void OnCreate() override;
    void Paint(DrawList& list, const Engine::Color& color) const override;

private:
    TextLayout& Shaped() const;
    void Translate();
    void ChangeText(std::string text);
    void Invalidate();

    std::string _key;
    std::string _text;
    const Font* _font = nullptr;
    float _size = TextStyle().Size;
    float _minSize = 0.0f;
    ETextAlign _align = ETextAlign::Center;
    EVerticalAlign _verticalAlign = EVerticalAlign::Middle;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1.0f;
    float _outline = 0.0f;
    Engine::Color _outlineColor = TextStyle().OutlineColor;
    std::optional<Engine::Color> _linkColor;

    mutable std::optional<TextLayout> _layout;
    mutable std::optional<Rect> _arrangedIn;
};

}  // namespace Engine
