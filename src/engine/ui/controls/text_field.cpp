/*
 * Edits a UTF-8 string through a caret that is a byte offset into it. While the field is focused,
 * `Update` reads the keys each frame; typing and deleting go through `Insert` and `Erase`, which
 * change the text, move the caret and then tell the listeners. `MoveCaret` refreshes the labels,
 * and `ShowCaret` afterwards places the caret and slides the text to keep it in view.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/app/application.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

constexpr double kBlinkPeriod = 1.0;

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx. In 0xC3 0xA9 the first byte masks to 0xC0 and
    // starts a character, the second to 0x80 and does not.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool IsControl(char byte) {
    // Without the cast, bytes of multi-byte characters would be negative where `char` is signed,
    // and count as control characters.
    return static_cast<unsigned char>(byte) < ' ';
}

/// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::ptrdiff_t count) {
    // Stops at the start of the first character too many, so no character is split. A count of
    // zero or less gives an empty text.
    const auto end = std::ranges::find_if(text, [&count](char byte) { return StartsCharacter(byte) && --count < 0; });
    return {text.begin(), end};
}

}  // namespace

FIELDS(TextField) {
    FIELD(TextLabel).Required();
    FIELD(Placeholder);
    FIELD(Caret).Required();
    FIELD(CharacterLimit);
    FIELD(MultiLine);
}

void TextField::SetText(std::string text) {
    const bool hasChanged = text != _text;
    _text = std::move(text);
    MoveCaret(_text.size());
    if (hasChanged) {
        OnValueChanged.Raise(_text);
    }
}

void TextField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        // Another field that loses the selection turns text entry off in `OnDeselect`, so turning
        // it on here has to come after.
        Select();
        SetFocused(true);
        MoveCaret(_text.size());
    }
}

void TextField::OnDeselect() {
    Selectable::OnDeselect();
    SetFocused(false);
}

void TextField::OnMove(EDirection direction) {
    // During editing, left and right belong to the caret, while up and down may still leave the
    // field.
    if (!_isFocused || direction == EDirection::Up || direction == EDirection::Down) {
        Selectable::OnMove(direction);
    }
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.IsPrimary() && IsInteractable()) {
        SetFocused(true);
        MoveCaret(TextLabel->Arranged().ByteAt(TextLabel->Transform().ScreenToLocal(event.Position)));
    }
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void TextField::Update() {
    // The key that started the editing must not also end it.
    if (_isFocused && Time::FrameCount() != _focusFrame) {
        ReadKeys();
    }
    // Moving the caret restarts the period, so it shows at once and stays lit for the first half.
    Caret->SetEnabled(_isFocused && std::fmod(Time::RealNow() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2.0);
    if (_isFocused) {
        ShowCaret();
    }
}

void TextField::SetFocused(bool focused) {
    // A field that was not focused leaves the global text entry alone when it is disabled or
    // deselected.
    if (std::exchange(_isFocused, focused) != focused) {
        _focusFrame = Time::FrameCount();
        Input::SetTextEntry(focused);
    }
}

void TextField::ReadKeys() {
    const bool isPasting = Input::KeyHeld(EKey::Control) && Input::KeyDown(EKey::V);
    Insert(isPasting ? Application::Clipboard() : Input::TypedText());
    if (Input::KeyRepeated(EKey::Backspace)) {
        Erase(PreviousCharacter(), _caret);
    } else if (Input::KeyRepeated(EKey::Delete)) {
        Erase(_caret, NextCharacter());
    } else if (Input::KeyRepeated(EKey::LeftArrow)) {
        MoveCaret(PreviousCharacter());
    } else if (Input::KeyRepeated(EKey::RightArrow)) {
        MoveCaret(NextCharacter());
    } else if (Input::KeyDown(EKey::Home)) {
        MoveCaret(0);
    } else if (Input::KeyDown(EKey::End)) {
        MoveCaret(_text.size());
    } else if (MultiLine && Input::KeyRepeated(EKey::Return)) {
        Insert("\n");
    } else if (Input::KeyDown(EKey::Return) || Input::KeyDown(EKey::Escape)) {
        SetFocused(false);
    }
}

void TextField::Insert(const std::string& typed) {
    std::string accepted = typed;
    std::erase_if(accepted, [this](char byte) { return IsControl(byte) && !(MultiLine && byte == '\n'); });
    if (CharacterLimit > 0) {
        // With a limit of 5 and 4 characters present, "xyz" adds just "x". `SetText` does not
        // apply the limit, so the remainder can be negative, and then nothing is accepted.
        accepted = FirstCharacters(accepted, CharacterLimit - std::ranges::count_if(_text, StartsCharacter));
    }
    if (!accepted.empty()) {
        _text.insert(_caret, accepted);
        MoveCaret(_caret + accepted.size());
        OnValueChanged.Raise(_text);
    }
}

void TextField::Erase(std::size_t from, std::size_t to) {
    if (from < to) {
        _text.erase(from, to - from);
        MoveCaret(from);
        OnValueChanged.Raise(_text);
    }
}

void TextField::MoveCaret(std::size_t byte) {
    _caret = std::min(byte, _text.size());
    _blinkStart = Time::RealNow();
    Show();
}

std::size_t TextField::PreviousCharacter() const {
    std::size_t byte = _caret;
    // From byte 3, behind a two-byte character that starts at 1, this steps over 2 and stops at 1.
    while (byte > 0 && !StartsCharacter(_text[--byte])) {
    }
    return byte;
}

std::size_t TextField::NextCharacter() const {
    std::size_t byte = _caret;
    // Indexing at `size()` is valid for a `std::string` and yields a zero byte, which counts as a
    // start and ends the loop.
    while (byte < _text.size() && !StartsCharacter(_text[++byte])) {
    }
    return byte;
}

void TextField::Show() {
    TextLabel->SetText(_text);
    if (Placeholder) {
        Placeholder->SetEnabled(_text.empty());
    }
    Caret->SetEnabled(_isFocused);
}

void TextField::ShowCaret() {
    Layout::Settle();
    const Rect caret = TextLabel->Arranged().CaretAt(_caret);
    Caret->Transform().SetHeight(caret.Height());
    Caret->Owner().SetLocalPosition(caret.Center());

    RectTransform& text = TextLabel->Transform();
    const Rect window = text.ParentRect()->LocalRect();
    // Where the text would lie without any slide, so the new slide does not build on the last one.
    const Vec2 home = text.Owner().LocalPosition() - text.AnchoredPosition();
    const Vec2 margin(Caret->Transform().Size().x, 0.0f);
    // With `home` at 0, the window's right edge at 100, the caret's at 130 and a margin of 2, the
    // text slides 32 to the left.
    const Vec2 beyondRight = glm::max(home + caret.Max + margin - window.Max, 0.0f);
    const Vec2 beyondBottom = glm::max(window.Min - home - caret.Min, 0.0f);
    text.SetAnchoredPosition({-beyondRight.x, MultiLine ? beyondBottom.y : 0.0f});
}

}  // namespace Engine
