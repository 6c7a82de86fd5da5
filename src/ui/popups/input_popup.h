#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Label;
class TextField;
}  // namespace Engine

namespace UI {

class ExposedButton;

/// Asks for one line of text.
class InputPopup final : public Engine::Component {
    REFLECT(InputPopup, Engine::Component);

    Engine::Ref<ExposedButton> OkButton;
    Engine::Ref<Engine::Label> Description;
    Engine::Ref<Engine::Label> OkButtonText;
    Engine::Ref<Engine::TextField> InputField;
    Engine::Ref<ExposedButton> OpenKeyboardButton;
    Engine::Ref<ExposedButton> CloseButton;  ///< For players without a key to close it with; may be absent.
    std::string InputText;                   ///< Empty when the popup was closed instead of confirmed.
    bool WasConfirmed = false;               ///< The entry has ended, one way or the other.

    /// Ends with the entry; `InputText` holds the result.
    Engine::Task ShowFrameTask(std::string text, std::string okButtonText, std::string placeholderText);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

private:
    void Update() override;
};

}  // namespace UI
