/*
 * Writes a player's history directly into the progress, so that a run can start with a chosen
 * fighter or debt level without earning it. LaunchWithUnlocks must launch first, because the
 * progress it changes is there only some time after the start.
 */
#include "playtest/harness/career.h"

#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/harness/staging.h"

namespace Playtest {

using Gameplay::FighterSetting;
using Platforms::Runtime;

const FighterSetting* FighterAskedFor(const Sandbox& sandbox) {
    const std::string& name = sandbox.Settings().Fighter;
    if (name == "all") {
        const auto fighters = Engine::Content().All<FighterSetting>();
        // Consecutive seeds go through the fighters in turn: with 3 of them, seed 7 takes index 1.
        return fighters.at(sandbox.Seed() % fighters.size());
    }
    return name.empty() ? nullptr : &Named<FighterSetting>(name);
}

void LaunchWithUnlocks(Sandbox& sandbox) {
    sandbox.Launch();
    const FighterSetting* fighter = FighterAskedFor(sandbox);
    const int debt = sandbox.Settings().Debt;
    if (!fighter && debt == 0) {
        return;
    }
    sandbox.Await("the progress", [] { return Runtime::Progress != nullptr; });
    if (debt > Runtime::Configuration->MaxDifficultyLevel()) {
        throw std::invalid_argument("there is no debt level " + std::to_string(debt));
    }
    Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    if (fighter) {
        progress.UnlockItem(fighter, true);
    }
    // Raises the level but never lowers it, so a debt of 0 leaves an existing unlock alone.
    progress.UnlockedDifficultyLevel = std::max(progress.UnlockedDifficultyLevel, debt);
    // A player without any record is taken past the setup screens.
    progress.RegisterRun(Runtime::Configuration->FirstPlaythroughFighter, 1, 0, {});
}

void RecordWin(const FighterSetting& fighter, int debt) {
    Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    progress.UnlockItem(&fighter, true);
    progress.UnlockItem(fighter.RewardPaw, true);
    for (const Gameplay::PickupItemSetting* item : fighter.RewardItems) {
        progress.UnlockItem(item, true);
    }
    // One floor past the end is what marks a run as won, the same rule by which RunCommand tells a
    // win from a death.
    progress.RegisterRun(&fighter, Runtime::Configuration->EndFloor + 1, debt, {fighter.RewardPaw});
    progress.PostLoad();
}

}  // namespace Playtest
