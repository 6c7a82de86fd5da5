#pragma once

#include <string>
#include <vector>

namespace Gameplay {
class PickupItemSetting;
}

namespace Platforms {

using PawList = std::vector<const Gameplay::PickupItemSetting*>;

/// The best run at one debt level.
struct DifficultyLevelHighscore {
    /// Level n of version 2 is level 3n of today. Versions 0 and 1 open no levels.
    static constexpr int CurrentVersion = 3;

    int Version = 0;
    int DifficultyLevel = 0;
    int MaxFloor = 0;
    std::vector<std::string> UsedPaws;

    /// A record of the current version.
    static DifficultyLevelHighscore OfRun(int difficulty, int maxFloor, const PawList& luckyPaws);

    /// The run got past the last floor.
    bool IsWon() const;
    /// The debt level that this record opens, or 0.
    int OpenedDifficultyLevel() const;
    /// Becomes `run` if that got further.
    void ImproveWith(const DifficultyLevelHighscore& run);
};

/// Compares records by the members whose flags are set.
struct DifficultyLevelComparer {
    bool CheckVersion = true;
    bool CheckDifficulty = true;
    bool CheckFloor = false;
    bool CheckPaws = false;

    bool Equals(const DifficultyLevelHighscore& x, const DifficultyLevelHighscore& y) const;
};

/// One fighter's records. They are only ever added to or improved.
struct FighterHighScoreData {
    std::string FighterId;
    bool DifficultyLevelsUnlocked = false;  ///< One of the records is a won run.
    std::vector<DifficultyLevelHighscore> FloorRecords;

    void AddRun(int difficulty, int maxFloor, const PawList& luckyPaws);
    /// Takes in a record of any version from another copy of the progress.
    void AddExistingRun(const DifficultyLevelHighscore& run);

    /// The highest level with a won run, as stored; 0 without one.
    int GetHighestCompletedDifficultyLevel() const;
    bool HasCompletedARun() const;
    std::string ToString() const;
};

}  // namespace Platforms
