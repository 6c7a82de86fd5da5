/*
 * Shows text that is given outright or looked up by a translation key. Changes to text or style
 * drop the cached layout and ask for a new layout pass; measuring, drawing and link lookups then
 * shape it again on demand. Shaping depends on text and style, arranging also on the rectangle, so
 * a mere resize repeats only the arranging.
 */
#include "engine/ui/label.h"

#include "engine/assets/fields.h"
#include "engine/assets/localization.h"
#include "engine/text/font.h"

namespace Engine {

FIELDS(Label) {
    FIELD(_key);
    FIELD(_text);
    FIELD(_font);
    FIELD(_size);
    FIELD(_minSize);
    FIELD(_align);
    FIELD(_verticalAlign);
    FIELD(_wrap);
    FIELD(_richText);
    FIELD(_lineSpacing);
    FIELD(_outline);
    FIELD(_outlineColor);
    FIELD(_linkColor);
}

void Label::Validate(Validation& check) const {
    check.RequireText("Key", _key);
}

void Label::SetText(std::string text) {
    // Otherwise the next language change would replace the given text with the old key's
    // translation.
    _key.clear();
    ChangeText(std::move(text));
}

void Label::SetKey(std::string key) {
    _key = std::move(key);
    ChangeText(Localization::Translate(_key));
}

TextStyle Label::Style() const {
    return {.Font = _font,
            .Size = _size,
            .MinSize = _minSize,
            .Align = _align,
            .VerticalAlign = _verticalAlign,
            .Wrap = _wrap,
            .RichText = _richText,
            .LineSpacing = _lineSpacing,
            .OutlineWidth = _outline,
            .OutlineColor = _outlineColor};
}

void Label::SetStyle(const TextStyle& style) {
    // An equal style must not drop the shaped text and set off another layout pass.
    if (style == Style()) {
        return;
    }
    _font = style.Font;
    _size = style.Size;
    _minSize = style.MinSize;
    _align = style.Align;
    _verticalAlign = style.VerticalAlign;
    _wrap = style.Wrap;
    _richText = style.RichText;
    _lineSpacing = style.LineSpacing;
    _outline = style.OutlineWidth;
    _outlineColor = style.OutlineColor;
    Invalidate();
}

void Label::SetFontSize(float size) {
    TextStyle style = Style();
    style.Size = size;
    SetStyle(style);
}

int Label::LinkAt(Vec2 screen) const {
    return Arranged().LinkAt(Transform().ScreenToLocal(screen));
}

const TextLayout& Label::Arranged() const {
    TextLayout& layout = Shaped();
    Rect box = Transform().LocalRect();
    if (box.Size() == Vec2(0.0f)) {
        // Without a box, the alignment says which side of the text lies on the object.
        const Vec2 size = layout.Measure();
        // Both enums count in half steps. With 1 and 1 the pivot is (0.5, 0.5), so a text of 200
        // by 40 gets the box from (-100, -20) to (100, 20); a vertical value of 0 makes it reach
        // from y -40 to 0.
        const Vec2 pivot(0.5f * static_cast<float>(_align), 1.0f - 0.5f * static_cast<float>(_verticalAlign));
        box = {-size * pivot, size * (1.0f - pivot)};
    }
    // An empty `_arrangedIn` differs from every box, so a freshly shaped layout is arranged at
    // least once.
    if (_arrangedIn != box) {
        _arrangedIn = box;
        layout.Arrange(box);
    }
    return layout;
}

bool Label::Overflows() const {
    return !_text.empty() && Transform().Size() != Vec2(0.0f) && Arranged().Overflows();
}

std::vector<Label*> Label::AllOverflowing() {
    std::vector<Label*> labels = FindAll<Label>();
    std::erase_if(labels, [](const Label* label) { return !label->IsVisible() || !label->Overflows(); });
    return labels;
}

LayoutSize Label::Measure(int axis) const {
    if (_text.empty()) {
        return {};
    }
    // Rounded up, since a box that is a rounding error too narrow would wrap its last word.
    const float length = std::ceil(axis == 0 ? Shaped().Measure().x : Shaped().Measure(Transform().Size().x).y);
    // Text that may shrink, or wrap in its width, accepts any length; otherwise its minimum is its
    // full length.
    const bool canYield = _minSize > 0.0f || (axis == 0 && _wrap);
    return {.Min = canYield ? 0.0f : length, .Preferred = length};
}

void Label::OnCreate() {
    Graphic::OnCreate();
    Localization::OnLanguageChanged().Subscribe(this, &Label::Translate);
    // A key already present at creation did not pass through `SetKey`, so it is looked up here.
    Translate();
}

void Label::Paint(DrawList& list, const Engine::Color& color) const {
    if (!_text.empty()) {
        Arranged().Draw(list, color);
    }
}

TextLayout& Label::Shaped() const {
    if (!_layout) {
        _layout.emplace(_text, Style());
        for (int link = 0; _linkColor && link < std::ssize(_layout->Links()); ++link) {
            _layout->SetLinkColor(link, *_linkColor);
        }
    }
    return *_layout;
}

void Label::Translate() {
    if (!_key.empty()) {
        ChangeText(Localization::Translate(_key));
    }
}

void Label::ChangeText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
        OnAnyTextChanged.Raise(*this);
    }
}

void Label::Invalidate() {
    _layout.reset();
    // Goes together with the layout: were the old box kept, `Arranged` would take a new layout as
    // already arranged in it.
    _arrangedIn.reset();
    Layout::Invalidate(Owner());
}

}  // namespace Engine
