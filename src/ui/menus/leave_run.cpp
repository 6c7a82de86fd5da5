#include "ui/menus/leave_run.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/run/game.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/hud/map_ui.h"

namespace UI {
namespace {

/// Lost, or ended by the player, by the room loop's own measure; its save may not be deleted yet.
bool IsRunOver(const Gameplay::Game& game) {
    const Gameplay::FighterData& fighter = *game.Data->Fighter;
    return fighter.Health < 1.0 || fighter.HasDied || game.IsGameOver;
}

}  // namespace

void SaveAndReturnToTitle(Gameplay::Game& game) {
    if (IsRunOver(game)) {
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
