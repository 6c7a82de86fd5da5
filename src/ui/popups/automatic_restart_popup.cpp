#include "ui/popups/automatic_restart_popup.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gameplay/run/game.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/hud/map_ui.h"
#include "ui/widgets/exposed_button.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

constexpr float kCountdownSeconds = 10.0f;

void ReturnToTitle(Gameplay::Game& game) {
    if (game.MapUI && game.MapUI->IsShown()) {
        game.SaveGame();
    }
    Platforms::Runtime::Progress->ProgressData.RegisterRun();
    Engine::Scenes::Load("StartScene");
    game.IsPaused = false;
}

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
    if (_countdown <= 0.0f) {
        ReturnToTitle(*Gameplay::Game::Instance);
        return;
    }
    _countdown -= Engine::Time::RealDelta();
    if (CancelButton->Clicked()) {
        Show(false);
    }
}

void AutomaticRestartPopup::ShowCountdown() const {
    const std::string seconds = std::to_string(std::lround(_countdown));
    Text->SetText(Utils::LocaHelper::GetTranslation("Popups/AutomaticRestart/Countdown", {{"Seconds", seconds}}));
}

}  // namespace UI
