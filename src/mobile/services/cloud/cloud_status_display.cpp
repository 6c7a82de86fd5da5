/*
 * Polls the platform handler each frame for a running download and turns the answer into a
 * pulsing, spinning visual that fades out afterwards. Separately, a blocked flag drives a warning
 * button and popup. The flag and its event are static, so the state can be set while no display
 * exists; Start picks up the stored value, and the event carries later changes.
 */
#include "mobile/services/cloud/cloud_status_display.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/runtime.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

constexpr float kFadeOutSeconds = 1.0f;
constexpr float kPulseDepth = 0.5f;

}  // namespace

FIELDS(CloudStatusDisplay) {
    FIELD(_visual).Required();
    FIELD(_spinningVisual).Required();
    FIELD(_spinSpeed);
    FIELD(_displayCloudWarningVisual);
    FIELD(_warningDisplay).Required();
    FIELD(_warningButton).Required();
    FIELD(_closeWarningButton).Required();
}

void CloudStatusDisplay::SetCloudBlockedState(bool isBlocked) {
    // The exchange stores the new value and returns the old one, so setting the same state twice
    // raises nothing.
    if (std::exchange(_blockedState, isBlocked) != isBlocked) {
        _onBlockedStateChanged.Raise(isBlocked);
    }
}

void CloudStatusDisplay::OnCreate() {
    Owner().SetActive(false);
}

void CloudStatusDisplay::Start() {
    _visual->Alpha = 0.0f;
    ShowWarning(false);
    if (_displayCloudWarningVisual) {
        _onBlockedStateChanged.Subscribe(this, &CloudStatusDisplay::ShowWarning);
        // A change made before the subscription never reached this display, so the stored state is
        // applied once by hand.
        ShowWarning(_blockedState);
    }
}

void CloudStatusDisplay::Update() {
    if (_blockedState && _displayCloudWarningVisual) {
        CheckWarningButtons();
    }
    CheckCloudStatus();
    if (_shouldAnimate) {
        Animate();
    }
}

void CloudStatusDisplay::CheckWarningButtons() const {
    if (_warningButton->Pressed()) {
        _warningDisplay->SetActive(true);
    }
    if (_closeWarningButton->Pressed()) {
        _warningDisplay->SetActive(false);
    }
}

void CloudStatusDisplay::CheckCloudStatus() {
    const bool isDownloading = Platforms::Runtime::PlatformHandler->IsDownloadingFromCloud();
    if (std::exchange(_isDownloading, isDownloading) == isDownloading) {
        return;
    }
    // Stays set through the fade as well, so that the spinner keeps turning until the alpha
    // reaches zero.
    _shouldAnimate = true;
    if (isDownloading || _blockedState) {
        // A fade still running would fight Animate over the same alpha.
        Engine::Tweens::Kill(*this);
    } else {
        Engine::Tweens::Field(*this, _visual->Alpha, 0.0f, kFadeOutSeconds).OnComplete([this] {
            _shouldAnimate = false;
        });
    }
}

void CloudStatusDisplay::Animate() {
    const float wave = _spinner.Step(*_spinningVisual, _spinSpeed);
    if (_isDownloading) {
        // A wave of 0 gives full alpha, and a wave of 1 gives 1 - 0.5 * 1 = 0.5.
        _visual->Alpha = 1.0f - kPulseDepth * wave;
    }
}

void CloudStatusDisplay::ShowWarning(bool isBlocked) const {
    _warningButton->Owner().SetActive(isBlocked);
    // Hiding passes at once and leaves the session flag alone. The first block sets the flag and
    // opens the popup; later blocks show just the button, which opens it on demand.
    if (!isBlocked || !std::exchange(_warningPopupShownThisSession, true)) {
        _warningDisplay->SetActive(isBlocked);
    }
}

}  // namespace Mobile
