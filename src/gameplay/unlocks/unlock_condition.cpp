/*
 * Implements the conditions under which locked content opens. Some read the current run, others
 * the saved progress or the platform, and two never report success by themselves. Checks that
 * depend on run data accept null and then answer false or fall back on saved progress.
 * Descriptions are the hints for the player, with a question mark where a condition supplies no
 * text.
 */
#include "gameplay/unlocks/unlock_condition.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "utils/loca_helper.h"

namespace Gameplay {

using Platforms::Runtime;

FIELDS(UnlockCondition) {}
FIELDS(RescueCaptive) {}
FIELDS(HaveUsedAllFortuneTokens) {}
FIELDS(HardCodedUnlock) {}

FIELDS(ReachFloorWithFighter) {
    FIELD(Fighter).Required();
    FIELD(EndFloor);
    FIELD(FloorNumber);
}

FIELDS(DefeatLastEnemyCondition) {
    FIELD(DescriptionTerm).Required();
}

FIELDS(FollowSteamGroupUnlockCondition) {
    FIELD(SteamGroupID).Required();
}

FIELDS(CodeUnlockCondition) {
    FIELD(Code).Required();
}

std::string UnlockCondition::GetDescription() const {
    return "?";
}

bool ReachFloorWithFighter::Check(const GameData* data) const {
    // The daily challenge ends the check at once, so neither its floors nor earlier wins count
    // while one is being played.
    if (data && data->GameMode == EGameMode::DailyChallenge) {
        return false;
    }
    // The floor must be passed, not just reached: with a threshold of 10, floor 10 is not enough
    // and floor 11 is.
    if (data && data->Fighter->Setting == Fighter && data->MapData->Floor > Threshold()) {
        return true;
    }
    // Reached without a run too, so a win saved under any of the fighter's records keeps the
    // condition true later.
    return std::ranges::any_of(Runtime::Progress->ProgressData.GetHighScores(Fighter).FloorRecords,
                               &Platforms::DifficultyLevelHighscore::IsWon);
}

std::string ReachFloorWithFighter::GetDescription() const {
    return Utils::LocaHelper::GetTranslation(
        "Game/Unlocks/FinishFloorItemUnlock",
        {{"FloorNumber", std::to_string(Threshold())}, {"Fighter", Fighter->Name.ToString()}});
}

// With EndFloor set, FloorNumber is ignored and the limit follows the configuration. Check and the
// description share this value, so the hint names the floor that is tested.
int ReachFloorWithFighter::Threshold() const {
    return EndFloor ? Runtime::Configuration->EndFloor : FloorNumber;
}

bool RescueCaptive::Check(const GameData* data) const {
    return data && data->HasRescuedCaptive;
}

// One droppable fortune card that has never been encountered is enough to fail. Cards that cannot
// drop are left out, as the player could not be expected to meet them, and with no cards to
// consider the result is true.
bool HaveUsedAllFortuneTokens::Check(const GameData* /*data*/) const {
    return std::ranges::none_of(Runtime::Configuration->Items, [](const PickupItemSetting* item) {
        return item->Type == EPickupItemType::FortuneCard && item->CanDrop(true) &&
               Runtime::Progress->ProgressData.GetEncounters(item) <= 0;
    });
}

bool DefeatLastEnemyCondition::Check(const GameData* data) const {
    return data && data->HasDefeatedLastEnemy;
}

std::string DefeatLastEnemyCondition::GetDescription() const {
    return DescriptionTerm.ToString();
}

// Asks the platform on each check and needs no run.
bool FollowSteamGroupUnlockCondition::Check(const GameData* /*data*/) const {
    return Runtime::PlatformHandler->IsPlayerFollowingSteamGroup(SteamGroupID);
}

// Does not compare the code, so checking this condition never opens anything.
bool CodeUnlockCondition::Check(const GameData* /*data*/) const {
    return false;
}

// False for every run; content with this rule has to be opened by other means than a check.
bool HardCodedUnlock::Check(const GameData* /*data*/) const {
    return false;
}

}  // namespace Gameplay
