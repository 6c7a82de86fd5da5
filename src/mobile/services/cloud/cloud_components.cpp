/*
 * Connects objects of the title scene to the mobile handler's cloud service. Login and save-game
 * events drive the syncing, the button's label and the redrawing of the fighter selection, while
 * button presses call the handler directly. Each path checks for a handler or depends on its
 * events, so nothing happens where there is none.
 */
#include "mobile/services/cloud/cloud_components.h"

#include "engine/assets/fields.h"
#include "platforms/handlers/mobile_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/widgets/exposed_button.h"
#include "utils/localize_text.h"

namespace Mobile {
namespace {

using Platforms::MobileHandler;

// A missing handler counts as signed out, so callers that get true may use Current() without a
// check.
bool IsSignedIn() {
    return MobileHandler::Current() && MobileHandler::Current()->IsAuthenticated();
}

void PushIfSignedIn() {
    if (IsSignedIn()) {
        MobileHandler::Current()->PushRemoteData();
    }
}

}  // namespace

FIELDS(MobileHandlerGamesSaveSync) {}

FIELDS(MobileSignInRequester) {
    FIELD(_button).Required();
    FIELD(_label).Required();
    FIELD(_signInTerm).Required();
    FIELD(_achievementTerm).Required();
}

FIELDS(RemoteSaveGameChangeListener) {
    FIELD(_characterSelectionScreen);
}

FIELDS(CloudGameDataRequester) {
    FIELD(_button).Required();
    FIELD(_reset);
    FIELD(_sync);
    FIELD(_push);
}

FIELDS(SocialChangesDetector) {}

// The event covers a later login; the direct call at the end covers a player who is already signed
// in, for whom no new event may come. A changed save runs the unlock check as a task on this
// component.
void MobileHandlerGamesSaveSync::OnEnable() {
    MobileHandler::OnLoginSuccess.Subscribe(this, &PushIfSignedIn);
    MobileHandler::OnSaveGameChanged.Subscribe(
        this, [this] { StartTask(Platforms::Runtime::Progress->CheckUnlocksOnStart()); });
    PushIfSignedIn();
}

void MobileHandlerGamesSaveSync::OnDisable() {
    MobileHandler::OnLoginSuccess.Unsubscribe(this);
    MobileHandler::OnSaveGameChanged.Unsubscribe(this);
}

// The label is set right away as well, because the login may have succeeded before this
// subscription.
void MobileSignInRequester::Start() {
    MobileHandler::OnLoginSuccess.Subscribe(this, &MobileSignInRequester::UpdateLabel);
    UpdateLabel();
}

void MobileSignInRequester::Update() {
    // Clicks are ignored without a handler. The handler itself decides between signing in and
    // showing achievements; the label only mirrors its state.
    if (_button->Clicked(true, true) && MobileHandler::Current()) {
        MobileHandler::Current()->SignInOrShowAchievements();
    }
}

// Also runs when the application gains or loses focus, so the label catches up with a sign-in
// state that changed without a login event.
void MobileSignInRequester::UpdateLabel() {
    _label->Term = IsSignedIn() ? _achievementTerm : _signInTerm;
    _label->UpdateText();
}

void RemoteSaveGameChangeListener::Start() {
    MobileHandler::OnSaveGameChanged.Subscribe(this, [this] {
        // A hidden screen has no fighter selected, and draws itself anew when it opens.
        if (_characterSelectionScreen && _characterSelectionScreen->IsShown()) {
            _characterSelectionScreen->RefreshWithSelectedFighter();
        }
    });
}

void CloudGameDataRequester::Update() {
    MobileHandler* handler = MobileHandler::Current();
    if (!_button->Clicked(true, true) || !handler) {
        return;
    }
    // One click does one thing, with deletion first: if _sync and _push are both on, it only
    // downloads. With all three off, a click does nothing.
    if (_reset) {
        handler->DeleteRemoteData();
    } else if (_sync) {
        handler->GetRemoteData();
    } else if (_push) {
        handler->PushRemoteData();
    }
}

}  // namespace Mobile
