#pragma once

#include <string>

namespace Gameplay {

class GameData;

/// The words that say how far a run has come and how hard it is, wherever a run is shown.
struct RunTexts {
    static std::string Floor(double floor);
    static std::string DebtLevel(int level);
    static std::string DailyChallenge();
    /// The run's debt level, or that it is the daily challenge.
    static std::string Difficulty(const GameData& run);
};

}  // namespace Gameplay
