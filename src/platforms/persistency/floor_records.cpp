/*
 * Keeps a fighter's results as versioned records and works out from them what a win opens. New
 * runs enter through AddRun, which stamps them with the current version, and then take the same
 * path as merged ones, AddExistingRun. A win is not stored in the record but judged against the
 * configured EndFloor at each call, so Runtime::Configuration must be set before runs are added or
 * asked about.
 */
#include "platforms/persistency/floor_records.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace Platforms {
namespace {

constexpr int kLastFloorOfVersion1 = 14;
constexpr int kLevelsPerVersion2Level = 3;

// Reads the lock flag on the configured asset, not the records. A fighter without a reward paw
// gives false.
bool OwnsRewardPaw(const std::string& fighterId) {
    return std::ranges::any_of(Runtime::Configuration->Fighters, [&](const Gameplay::FighterSetting* fighter) {
        return fighter->PersistentId == fighterId && fighter->RewardPaw && !fighter->RewardPaw->IsLocked();
    });
}

}  // namespace

DifficultyLevelHighscore DifficultyLevelHighscore::OfRun(int difficulty, int maxFloor, const PawList& luckyPaws) {
    DifficultyLevelHighscore record{CurrentVersion, difficulty, maxFloor, {}};
    for (const Gameplay::PickupItemSetting* paw : luckyPaws) {
        record.UsedPaws.push_back(paw->PersistentId);
    }
    return record;
}

bool DifficultyLevelHighscore::IsWon() const {
    return MaxFloor > Runtime::Configuration->EndFloor;
}

int DifficultyLevelHighscore::OpenedDifficultyLevel() const {
    if (!IsWon() || Version < 2) {
        return 0;
    }
    // For a win at level 4, a version 2 record gives 4 * 3 + 1 = 13 and a version 3 record 4 + 1 =
    // 5. The 64-bit product cannot overflow, and the clamp brings extreme levels back into the
    // range of int.
    const int64_t level = int64_t{DifficultyLevel} * (Version == 2 ? kLevelsPerVersion2Level : 1) + 1;
    return static_cast<int>(std::clamp<int64_t>(level, 0, std::numeric_limits<int>::max()));
}

void DifficultyLevelHighscore::ImproveWith(const DifficultyLevelHighscore& run) {
    // On a tie the older record stays, along with its paws.
    if (MaxFloor < run.MaxFloor) {
        *this = run;
    }
}

bool DifficultyLevelComparer::Equals(const DifficultyLevelHighscore& x, const DifficultyLevelHighscore& y) const {
    return (!CheckVersion || x.Version == y.Version) && (!CheckDifficulty || x.DifficultyLevel == y.DifficultyLevel) &&
           (!CheckFloor || x.MaxFloor == y.MaxFloor) && (!CheckPaws || x.UsedPaws == y.UsedPaws);
}

void FighterHighScoreData::AddRun(int difficulty, int maxFloor, const PawList& luckyPaws) {
    AddExistingRun(DifficultyLevelHighscore::OfRun(difficulty, maxFloor, luckyPaws));
}

void FighterHighScoreData::AddExistingRun(const DifficultyLevelHighscore& run) {
    // A level has one current record. Older ones are history: all are kept, but none twice.
    const bool isHistory = run.Version != DifficultyLevelHighscore::CurrentVersion;
    // For a current run, version and level decide the match, so a higher floor replaces the
    // record. For history, floor and paws must match too; ImproveWith then sees equal floors and
    // changes nothing.
    const DifficultyLevelComparer comparer{.CheckFloor = isHistory, .CheckPaws = isHistory};
    const auto known = std::ranges::find_if(FloorRecords, [&](const auto& own) { return comparer.Equals(own, run); });
    if (known == FloorRecords.end()) {
        FloorRecords.push_back(run);
    } else {
        known->ImproveWith(run);
    }
    DifficultyLevelsUnlocked = DifficultyLevelsUnlocked || run.IsWon();
}

int FighterHighScoreData::GetHighestCompletedDifficultyLevel() const {
    int highest = 0;
    for (const DifficultyLevelHighscore& record : FloorRecords) {
        // Levels of different versions are compared without conversion: a won level 4 of version 2
        // counts as 4, not 12.
        if (record.IsWon()) {
            highest = std::max(highest, record.DifficultyLevel);
        }
    }
    return highest;
}

bool FighterHighScoreData::HasCompletedARun() const {
    const auto isCompleted = [](const DifficultyLevelHighscore& record) {
        // Version 1 runs are also measured by their own last floor: 15 counts as completed even if
        // EndFloor is higher.
        return record.IsWon() || (record.Version == 1 && record.MaxFloor > kLastFloorOfVersion1);
    };
    return std::ranges::any_of(FloorRecords, isCompleted) || OwnsRewardPaw(FighterId);
}

std::string FighterHighScoreData::ToString() const {
    std::string text =
        fmt::format("Fighter Id: {} | Difficulty Level Unlocked: {} | ", FighterId, DifficultyLevelsUnlocked);
    for (const DifficultyLevelHighscore& record : FloorRecords) {
        text += fmt::format("{} | {} | {} ||", record.DifficultyLevel, record.MaxFloor, record.Version);
    }
    return text + "\n";
}

}  // namespace Platforms
