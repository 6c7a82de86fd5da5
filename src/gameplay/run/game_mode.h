#pragma once

namespace Gameplay {

/// Saves hold the numbers.
enum class EGameMode {
    Normal = 0,
    DailyChallenge = 1,
};

}  // namespace Gameplay
