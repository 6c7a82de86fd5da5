#include "mobile/tutorial/tutorial_reseter.h"

#include "engine/assets/fields.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {

FIELDS(TutorialReseter) {
    FIELD(_exposedButton).Required();
}

void TutorialReseter::RequestReset() {
    using Platforms::Runtime;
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
}

}  // namespace Mobile
