#pragma once

#include <set>

#include "platforms/achievements/achievement.h"

namespace Gameplay {
class PickupItemData;
}

namespace Platforms {

/// Reports achievements through the platform handler. One that got through is not sent again in this process.
class AchievementSystem {
public:
    static void Init();
    static void Release();
    /// Once a second of real time, derives achievements from the progress and the current run.
    static void UpdateAchievements();

    static void UnlockAchievement(EAchievement achievement);
    static bool HasUnlocked(EAchievement achievement);
    static void OnUpgradeItem(const Gameplay::PickupItemData& item);
    static void OnDealingDamage(double damage);

private:
    static inline std::set<EAchievement> _temporaryUnlockState;
    static inline double _achievementCheckTimer = 0.0;
};

}  // namespace Platforms
