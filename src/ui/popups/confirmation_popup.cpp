/*
 * Asks a question as a task: `ShowFrameTask` shows the popup and waits, while `Update` reads the
 * buttons and sets `HasDecided`, which ends the wait.
 */
#include "ui/popups/confirmation_popup.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "ui/widgets/exposed_button.h"

namespace UI {

FIELDS(ConfirmationPopup) {
    FIELD(OkButton).Required();
    FIELD(CancelButton).Required();
    FIELD(Description).Required();
    FIELD(OkButtonText).Required();
    FIELD(CancelButtonText).Required();
}

Engine::Task ConfirmationPopup::ShowFrameTask(std::string text, std::string okButtonText,
                                              std::string cancelButtonText) {
    Owner().SetActive(true);
    OkButtonText->SetText(std::move(okButtonText));
    CancelButtonText->SetText(std::move(cancelButtonText));
    Description->SetText(std::move(text));
    // Both are cleared before the wait, because an answer left from the last question would end it
    // at once.
    HasDecided = WasConfirmed = false;
    co_await Engine::Until([this] { return HasDecided; });
    Owner().SetActive(false);
}

void ConfirmationPopup::Update() {
    if (HasDecided) {
        Owner().SetActive(false);
        return;
    }
    const bool confirmed = OkButton->Clicked();
    const bool cancelled = CancelButton->Clicked();
    // If both buttons are clicked in one frame, the question counts as decided but not confirmed,
    // so cancelling wins.
    HasDecided = confirmed || cancelled;
    WasConfirmed = confirmed && !cancelled;
}

}  // namespace UI
