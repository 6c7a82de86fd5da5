#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Label;

/// A box to type in. A click or a submit starts the editing; Return, Escape or the loss of the selection ends it.
class TextField final : public Selectable {
    REFLECT(TextField, Selectable);

    Ref<Label> TextLabel;  ///< Slides inside its parent to keep the caret in view.
    Ref<Label> Placeholder;
    Ref<Graphic> Caret;      ///< A child of `TextLabel`.
    int CharacterLimit = 0;  ///< 0 is none.
    bool MultiLine = false;
    Event<const std::string&> OnValueChanged;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// Selects the field and starts editing, with the caret at the end.
    void Focus();
    bool IsFocused() const { return _isFocused; }

    void OnDeselect() override;
    void OnMove(EDirection direction) override;
    void OnSubmit() override { Focus(); }
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    void SetFocused(bool focused);
    void ReadKeys();
    void Insert(const std::string& typed);
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t byte);
    std::size_t PreviousCharacter() const;
    std::size_t NextCharacter() const;
    void Show();
    void ShowCaret();

    std::string _text;
    std::size_t _caret = 0;
    double _blinkStart = 0.0;
    std::int64_t _focusFrame = 0;
    bool _isFocused = false;
};

}  // namespace Engine
