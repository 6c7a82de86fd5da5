/*
 * Pauses the game and counts down on a label, then saves and returns to the title unless the
 * player cancels in time. Cancelling goes through `Show(false)`, which also lifts the pause.
 */
#include "ui/popups/automatic_restart_popup.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "gameplay/run/game.h"
#include "ui/menus/leave_run.h"
#include "ui/widgets/exposed_button.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

constexpr float kCountdownSeconds = 10.0f;

}  // namespace

FIELDS(AutomaticRestartPopup) {
    FIELD(Text).Required();
    FIELD(CancelButton).Required();
}

void AutomaticRestartPopup::Show(bool show) {
    Gameplay::Game::Instance->IsPaused = show;
    Owner().SetActive(show);
    _countdown = kCountdownSeconds;
    ShowCountdown();
}

void AutomaticRestartPopup::Update() {
    ShowCountdown();
    // Once the count has run out, the cancel button is no longer read.
    if (_countdown <= 0.0f) {
        SaveAndReturnToTitle(*Gameplay::Game::Instance);
        return;
    }
    // Real time keeps the count independent of the game's time scale.
    _countdown -= Engine::Time::RealDelta();
    if (CancelButton->Clicked()) {
        Show(false);
    }
}

void AutomaticRestartPopup::ShowCountdown() const {
    // Rounds to the nearest second: 9.6 shows as 10 and 0.4 as 0.
    const std::string seconds = std::to_string(std::lround(_countdown));
    Text->SetText(Utils::LocaHelper::GetTranslation("Popups/AutomaticRestart/Countdown", {{"Seconds", seconds}}));
}

}  // namespace UI
