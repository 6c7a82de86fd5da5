/*
 * Enters a finished run into the progress and answers questions about past runs. RegisterRun
 * without arguments collects the data of the current game, passes it to the overload, which sorts
 * it by game mode, and then saves. A normal run can raise the unlocked level, earn achievements
 * and improve the fighter's records; a daily run only goes into the daily scores, which are valid
 * for one date. FloorRecordsOf and DifficultyLevelFromRecords also serve merging and loading.
 */
#include <algorithm>
#include <array>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"

namespace Platforms {
namespace {

constexpr std::array kPawAchievements{EAchievement::WinRun1Paw, EAchievement::WinRun2Paws, EAchievement::WinRun3Paws};
// Each pair holds the lowest level that earns the achievement.
constexpr std::array kLevelAchievements{std::pair{10, EAchievement::WinRunLevel10},
                                        std::pair{20, EAchievement::WinRunLevel20}};

}  // namespace

void PersistentGameData::RegisterRun() {
    // Game::Instance and its Data must exist, so this has to be called before the game is torn
    // down.
    const Gameplay::GameData& run = *Gameplay::Game::Instance->Data;
    PawList paws;
    for (const auto& perk : run.Perks) {
        if (perk->Setting->Type == Gameplay::EPickupItemType::LuckyPaw) {
            paws.push_back(perk->Setting);
        }
    }
    RegisterRun(run.Fighter->Setting, run.MapData->Floor, run.DifficultyLevel, paws);
    // UnlockItem may have saved already, but before the floor record was added. This save includes
    // the record.
    Runtime::Progress->SaveProgress();
}

void PersistentGameData::RegisterRun(const Gameplay::FighterSetting* fighter, int maxFloor, int difficulty,
                                     const PawList& paws) {
    // Without active save settings the run counts as a normal one. In modes other than the two
    // handled below, nothing is recorded.
    const Gameplay::EGameMode mode =
        Runtime::ActiveSaveSettings ? Runtime::ActiveSaveSettings->Mode : Gameplay::EGameMode::Normal;
    if (mode == Gameplay::EGameMode::DailyChallenge) {
        RegisterDailyChallengeRun(fighter, maxFloor, difficulty, paws);
    } else if (mode == Gameplay::EGameMode::Normal) {
        const auto run = DifficultyLevelHighscore::OfRun(difficulty, maxFloor, paws);
        // A win at level 4 opens level 5. A lost run gives 0, which leaves the level as it is.
        UnlockedDifficultyLevel = std::max(UnlockedDifficultyLevel, run.OpenedDifficultyLevel());
        UnlockRunWonAchievements(fighter, maxFloor, difficulty, paws);
        FloorRecordsOf(fighter->PersistentId).AddRun(difficulty, maxFloor, paws);
    }
}

void PersistentGameData::RegisterDailyChallengeRun(const Gameplay::FighterSetting* /*fighter*/, int maxFloor,
                                                   int difficulty, const PawList& luckyPaws) {
    // The game may have been running since yesterday.
    DropOutdatedDailyScores();
    const auto run = DifficultyLevelHighscore::OfRun(difficulty, maxFloor, luckyPaws);
    // There is one daily record per level, whichever fighter played it.
    const auto known =
        std::ranges::find(DailyChallengeHigscores, difficulty, &DifficultyLevelHighscore::DifficultyLevel);
    if (known == DailyChallengeHigscores.end()) {
        DailyChallengeHigscores.push_back(run);
    } else {
        known->ImproveWith(run);
    }
    // Must come after the outdated scores are dropped; with the new time set first, yesterday's
    // scores would pass for today's.
    LastDailyChallengeTimeTicks = Engine::DateTime::Now().Ticks();
}

void PersistentGameData::UnlockRunWonAchievements(const Gameplay::FighterSetting* /*fighter*/, int maxFloor,
                                                  int difficulty, const PawList& paws) {
    const Gameplay::GameConfiguration& configuration = *Runtime::Configuration;
    if (maxFloor <= configuration.EndFloor) {
        return;
    }
    // Needs exactly the top level, unlike the level achievements below, which ask for a minimum.
    if (difficulty == configuration.MaxDifficultyLevel()) {
        UnlockItem(configuration.TopDebtSkin);
    }
    // Two paws pick index 1, WinRun2Paws. No paws or more than three earn nothing, and the check
    // also keeps the index within the array.
    if (!paws.empty() && paws.size() <= kPawAchievements.size()) {
        AchievementSystem::UnlockAchievement(kPawAchievements[paws.size() - 1]);
    }
    for (const auto& [level, achievement] : kLevelAchievements) {
        // Achievements add up: a win at level 20 earns both, one at level 15 only the first.
        if (difficulty >= level) {
            AchievementSystem::UnlockAchievement(achievement);
        }
    }
}

FighterHighScoreData PersistentGameData::GetHighScores(const Gameplay::FighterSetting* fighter) const {
    const auto entry = std::ranges::find(FloorRecords, fighter->PersistentId, &FighterHighScoreData::FighterId);
    if (entry != FloorRecords.end()) {
        return *entry;
    }
    // The placeholder is not added to FloorRecords, so asking for scores leaves the progress
    // unchanged.
    return {fighter->PersistentId, false, {DifficultyLevelHighscore::OfRun(0, 0, {})}};
}

bool PersistentGameData::HasCompletedARun() const {
    return std::ranges::any_of(FloorRecords, &FighterHighScoreData::HasCompletedARun);
}

// Adds an empty entry for a fighter not yet listed. The reference is valid only until FloorRecords
// grows again, so it should not be kept across another call.
FighterHighScoreData& PersistentGameData::FloorRecordsOf(const std::string& fighterId) {
    const auto entry = std::ranges::find(FloorRecords, fighterId, &FighterHighScoreData::FighterId);
    return entry != FloorRecords.end() ? *entry : FloorRecords.emplace_back(FighterHighScoreData{fighterId, false, {}});
}

int PersistentGameData::DifficultyLevelFromRecords() const {
    int level = 0;
    for (const FighterHighScoreData& fighter : FloorRecords) {
        for (const DifficultyLevelHighscore& record : fighter.FloorRecords) {
            // Each record is converted by its own version before comparing: a version 2 win at
            // level 5 opens 16 and beats a version 3 win at level 12, which opens 13.
            level = std::max(level, record.OpenedDifficultyLevel());
        }
    }
    return level;
}

void PersistentGameData::DropOutdatedDailyScores() {
    // Only the calendar date counts, so scores from 23:59 are dropped a minute later. The stored
    // time itself is kept.
    if (LastDailyChallengeTime().Date() != Engine::DateTime::Today()) {
        DailyChallengeHigscores.clear();
    }
}

}  // namespace Platforms
