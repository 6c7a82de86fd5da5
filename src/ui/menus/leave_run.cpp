#include "ui/menus/leave_run.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"

namespace UI {

void SaveAndReturnToTitle(Gameplay::Game& game) {
    Engine::Log::Guarded([&game] { game.SaveOnLeaving(); });
    Platforms::Runtime::Progress->ProgressData.RegisterRun();
    Engine::Scenes::Load("StartScene");
    game.IsPaused = false;
}

}  // namespace UI
