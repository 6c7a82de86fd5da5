/*
 * Ties three buttons to the values of one stored setting. Update polls the buttons and writes a
 * click to the settings, while MarkStoredChoice goes the other way and marks the button of the
 * stored value.
 */
#include "mobile/tutorial/toggle_holder.h"

#include "engine/assets/fields.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {

using Platforms::ClawTouchInput;
using Platforms::Runtime;

FIELDS(ToggleHolder) {
    FIELD(_tapButton).Required();
    FIELD(_doubleTapButton).Required();
    FIELD(_buttonButton).Required();
}

Engine::Task ToggleHolder::DelayedActivation() {
    MarkStoredChoice();
    co_await Engine::NextFrame();
    MarkStoredChoice();
}

void ToggleHolder::Update() {
    for (const auto& [button, choice] : Choices()) {
        if (button->Clicked()) {
            Runtime::Settings->ActiveSettings.ClawTouchInput = choice;
            Runtime::Settings->SaveSettings();
        }
    }
}

// Reading and writing share this table, so they cannot disagree about the pairs. Another choice
// needs a row here and a larger array size.
std::array<std::pair<UI::ExposedButton*, ClawTouchInput>, 3> ToggleHolder::Choices() const {
    return {{{_tapButton, ClawTouchInput::Tap},
             {_doubleTapButton, ClawTouchInput::DoubleTap},
             {_buttonButton, ClawTouchInput::Button}}};
}

void ToggleHolder::MarkStoredChoice() const {
    for (const auto& [button, choice] : Choices()) {
        if (choice == Runtime::Settings->ActiveSettings.ClawTouchInput) {
            button->Toggle(true, true);
        }
    }
}

}  // namespace Mobile
