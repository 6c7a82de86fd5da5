/*
 * Ranks enemies; the boss ranks stay adjacent because EnemySetting::IsBoss tests a range.
 */
#pragma once

namespace Gameplay {

enum class EEnemyDifficulty {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    EasyBoss = 3,
    MediumBoss = 4,
    HardBoss = 5,
    DontSpawn = 6
};

}  // namespace Gameplay
