/*
 * Small scene components that mostly act once at start or on an application event. The audio one
 * is the exception in reach: resume, focus and a device change all go through one helper that
 * reapplies the platform's sound settings.
 */
#include "mobile/services/support_components.h"

#include "engine/app/application.h"
#include "engine/assets/fields.h"
#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"

namespace Mobile {
namespace {

void ApplySoundSettings(const char* occasion) {
    Engine::Log::Info("Apply Sound Settings: {}", occasion);
    // The settings object must exist before the first of these events, since it is used without a
    // check.
    Platforms::Runtime::Settings->ApplySoundSettings(true);
}

}  // namespace

FIELDS(AudioDeviceChangedFix) {}

FIELDS(ApplicationVersionDisplay) {
    FIELD(_display).Required();
}

FIELDS(AppleArcadeComplianceDisabler) {
    FIELD(_targets);
}

FIELDS(ShowAtSceneStart) {
    FIELD(_targets).Required();
}

void AudioDeviceChangedFix::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        ApplySoundSettings("Pause Resumed");
    }
}

void AudioDeviceChangedFix::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        ApplySoundSettings("Focus");
    }
}

void AudioDeviceChangedFix::Start() {
    Engine::Speakers::OnDeviceChanged.Subscribe(this, [] { ApplySoundSettings("Audio Device Change"); });
}

void ApplicationVersionDisplay::Start() {
    _display->SetText("v" + Engine::Application::Version());
}

// Has to run after the targets' `OnCreate`: one that deactivates itself there, as
// `MobileSaveGameConflictResolver` does, would otherwise undo this.
void ShowAtSceneStart::Start() {
    for (const Engine::Ref<Engine::SceneObject>& target : _targets) {
        target->SetActive(true);
    }
}

}  // namespace Mobile
