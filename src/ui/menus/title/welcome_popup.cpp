/*
 * Shows a greeting on the first `Show(true)` and keeps it hidden on later ones until the engine
 * resets. The static `_hasShown` carries this across instances.
 */
#include "ui/menus/title/welcome_popup.h"

#include "engine/app/application.h"
#include "engine/app/frame_loop.h"
#include "engine/assets/fields.h"
#include "platforms/runtime.h"
#include "platforms/settings/service_settings.h"
#include "ui/widgets/exposed_button.h"

namespace UI {

using Platforms::Runtime;

FIELDS(WelcomePopup) {
    FIELD(StartButton).Required();
    FIELD(DiscordButton).Required();
}

void WelcomePopup::Show(bool show) {
    // The flag changes only when `show` is true, so an early `Show(false)` does not use up the one
    // showing.
    const bool isFirstTime = show && !std::exchange(_hasShown, true);
    Owner().SetActive(isFirstTime);
    if (isFirstTime) {
        // Unsubscribing first keeps a single reset handler under this key, however often the popup
        // comes up again after resets.
        Engine::OnEngineReset().Unsubscribe(&_hasShown);
        Engine::OnEngineReset().Subscribe(&_hasShown, [] { _hasShown = false; });
    }
}

void WelcomePopup::OnEnable() {
    DiscordButton->Owner().SetActive(!Runtime::Instance->Services->ChatAddress.empty());
}

void WelcomePopup::Update() {
    if (StartButton->Clicked()) {
        Show(false);
    }
    if (DiscordButton->Clicked()) {
        Engine::Application::OpenUrl(Runtime::Instance->Services->ChatAddress);
    }
}

}  // namespace UI
