/*
 * Runs the cloud button: a press raises OnCloudRefreshRequested and starts a cooldown, during
 * which the button is locked and its icon spins. _cooldownActive ties the parts together, as it
 * blocks presses, drives the spin and suppresses the indicator of cloud changes. OnEnable and the
 * end of the cooldown both return to the same ready state through BecomeReady.
 */
#include "mobile/services/cloud/cloud_refresh_requester.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "mobile/game_state/title_scene_state_interpreter.h"
#include "platforms/handlers/mobile_handler.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

constexpr double kCooldownSeconds = 10.0;

}  // namespace

FIELDS(CloudRefreshRequester) {
    FIELD(_button).Required();
    FIELD(_spinTarget).Required();
    FIELD(_rotationSpeed);
    FIELD(_justAnimate);
    FIELD(_cloudModifiedIndicator).Required();
}

void CloudRefreshRequester::OnCreate() {
    Owner().SetActive(false);
}

void CloudRefreshRequester::OnEnable() {
    // Disabling stops a running cooldown before it can clean up after itself. Without this reset
    // the button would come back locked for good.
    BecomeReady();
    Platforms::MobileHandler::OnCloudModified.Subscribe(
        this, [this] { _cloudModifiedIndicator->SetActive(!_cooldownActive); });
}

void CloudRefreshRequester::Start() {
    using UiState = TitleSceneGameState::TitleSceneStateInterpreter::UiState;
    // This subscription is kept while the object is hidden, unlike the one in OnEnable, because it
    // is what shows the object again.
    TitleSceneGameState::TitleSceneStateInterpreter::OnStateChange.Subscribe(
        this, [this](UiState state) { Owner().SetActive(state == UiState::SaveSlotScreen); });
    // The title scene never opens on the save-slot screen.
    Owner().SetActive(false);
}

void CloudRefreshRequester::Update() {
    if (_button->Pressed() && !_cooldownActive) {
        StartTask(CoolDown());
        OnCloudRefreshRequested.Raise();
    }
    if (_cooldownActive || _justAnimate) {
        // Scaled by the frame's duration, so the pace doesn't depend on the frame rate: at 90
        // degrees a second, a frame of 0.02 seconds turns it by 1.8 degrees.
        _spinTarget->SetLocalRotation(_spinTarget->LocalRotation() + _rotationSpeed * Engine::Time::RealDelta());
    }
}

void CloudRefreshRequester::OnDisable() {
    StopAllTasks();
    Platforms::MobileHandler::OnCloudModified.Unsubscribe(this);
}

// The indicator goes out as the cooldown begins, since the press has just asked for the changes it
// announces.
Engine::Task CloudRefreshRequester::CoolDown() {
    _cooldownActive = true;
    _button->Interactable = false;
    _cloudModifiedIndicator->SetActive(false);
    co_await Engine::Seconds(kCooldownSeconds);
    BecomeReady();
}

void CloudRefreshRequester::BecomeReady() {
    _cooldownActive = false;
    _button->Interactable = true;
    _spinTarget->SetLocalRotation(0.0f);
    _cloudModifiedIndicator->SetActive(false);
}

}  // namespace Mobile
