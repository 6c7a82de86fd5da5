/*
 * Polls two buttons while the popup is visible, raises the answer and fades the popup out.
 * `_visible` turns false as the fade-out begins, so clicks during it give no second answer.
 */
#include "mobile/services/review/review_popup.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "mobile/services/fade.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {

FIELDS(ReviewPopup) {
    FIELD(_popup).Required();
    FIELD(_acceptButton).Required();
    FIELD(_cancelButton).Required();
    FIELD(_tweenDuration);
}

void ReviewPopup::Show(bool active, bool forced) {
    if (std::exchange(_visible, active) != active || forced) {
        FadeInOrOut(*_popup, active, _tweenDuration);
    }
}

void ReviewPopup::Start() {
    // `_visible` starts as false, so without `forced` this would leave the popup as the scene has
    // it.
    Show(false, true);
}

void ReviewPopup::Update() {
    if (!_visible) {
        return;
    }
    if (const bool accepted = _acceptButton->Clicked(true, true); accepted || _cancelButton->Clicked(true, true)) {
        OnAnswerReceived.Raise(accepted);
        Show(false, false);
    }
}

}  // namespace Mobile
