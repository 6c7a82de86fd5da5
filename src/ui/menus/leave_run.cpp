#include "ui/menus/leave_run.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/hud/map_ui.h"

namespace UI {

void SaveAndReturnToTitle(Gameplay::Game& game) {
    if (game.IsRunOver()) {
        // Left between the fall and the deletion, the save from the room's entrance would undo the fall.
        Engine::Log::Guarded([] { Platforms::Runtime::DeleteCurrentSave(); });
    } else if (game.MapUI && game.MapUI->IsShown()) {
        Engine::Log::Guarded([&game] { game.SaveGame(); });
    }
    Platforms::Runtime::Progress->ProgressData.RegisterRun();
    Engine::Scenes::Load("StartScene");
    game.IsPaused = false;
}

}  // namespace UI
