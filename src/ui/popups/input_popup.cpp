/*
 * Asks for text as a task that waits until `Update` ends the entry. `WasConfirmed` ends the wait
 * for both outcomes, while `InputText` carries the field's text or, after closing, nothing. With a
 * gamepad, the field does not take the focus on opening; a button brings up the platform's text
 * input instead, and the popup can be neither confirmed nor closed while that is open.
 */
#include "ui/popups/input_popup.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/input/control_scheme.h"
#include "platforms/runtime.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

using Platforms::Runtime;

}  // namespace

FIELDS(InputPopup) {
    FIELD(OkButton).Required();
    FIELD(Description).Required();
    FIELD(OkButtonText).Required();
    FIELD(InputField).Required();
    FIELD(OpenKeyboardButton).Required();
    FIELD(CloseButton);
}

Engine::Task InputPopup::ShowFrameTask(std::string text, std::string okButtonText, std::string placeholderText) {
    Owner().SetActive(true);
    OkButtonText->SetText(std::move(okButtonText));
    Description->SetText(std::move(text));
    // Left set from an earlier entry, this would end the wait below at once.
    WasConfirmed = false;
    InputField->SetText({});
    InputField->Placeholder->SetText(std::move(placeholderText));
    if (!Platforms::UsesGamepad()) {
        InputField->Focus();
    }
    co_await Engine::Until([this] { return WasConfirmed; });
    // The screen behind must not see the press that ended the entry.
    co_await Engine::NextFrame();
    Owner().SetActive(false);
}

void InputPopup::Update() {
    // Checked on every update, so the button follows a change of input device while the popup is
    // open.
    OpenKeyboardButton->Owner().SetActive(Platforms::UsesGamepad());
    if (Platforms::UsesGamepad() && OpenKeyboardButton->Clicked()) {
        Engine::EventSystem::SetSelected(nullptr);
        Runtime::PlatformHandler->ShowGamepadTextInput(InputField, Description->Text(), true);
    }
    // The popup stays active for a frame after the entry ends, and a further press in that time
    // must not change `InputText`.
    if (WasConfirmed || (Runtime::PlatformHandler && Runtime::PlatformHandler->IsGamepadTextInputOpen())) {
        return;
    }
    if (OkButton->Clicked() || (InputField->IsFocused() && Engine::Input::KeyDown(Engine::EKey::Return))) {
        InputText = InputField->Text();
        WasConfirmed = true;
    }
    // This comes after the confirming check, so closing wins if both happen in one frame and the
    // text just taken is cleared.
    if (Engine::Input::ActionUp(Platforms::InputActionIds::UIClosePopup) || (CloseButton && CloseButton->Clicked())) {
        InputText.clear();
        WasConfirmed = true;
    }
}

}  // namespace UI
