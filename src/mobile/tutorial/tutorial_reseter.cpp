/*
 * Clears the completed tutorial steps from both stores that hold them, saves each, and then tells
 * its listeners. Update triggers this on a click and keeps the button usable only while either
 * store still has a step.
 */
#include "mobile/tutorial/tutorial_reseter.h"

#include "engine/assets/fields.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {

using Platforms::Runtime;

FIELDS(TutorialReseter) {
    FIELD(_exposedButton).Required();
}

void TutorialReseter::RequestReset() {
    // Both lists must go: a step left in either would keep the button active.
    Runtime::Settings->ActiveSettings.CompletedTutorialStates.clear();
    Runtime::Settings->SaveSettings();
    Runtime::Progress->ProgressData.CompletedTutorialStates.clear();
    Runtime::Progress->SaveProgress();
    OnRequestReset.Raise();
}

void TutorialReseter::Update() {
    if (_exposedButton->Clicked()) {
        RequestReset();
    }
    // Going grey is all that shows that it has worked.
    _exposedButton->Interactable = !Runtime::Settings->ActiveSettings.CompletedTutorialStates.empty() ||
                                   !Runtime::Progress->ProgressData.CompletedTutorialStates.empty();
}

}  // namespace Mobile
