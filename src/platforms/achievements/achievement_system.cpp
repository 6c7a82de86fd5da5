/*
 * Unlocks achievements in two ways: by polling and by events. UpdateAchievements looks at most
 * once a second at won runs, unlocked fighters and the strength and block of the current run,
 * while OnUpgradeItem and OnDealingDamage react at the moment something happens. Both ways end in
 * UnlockAchievement, which asks the platform handler and remembers what it accepted. That memory
 * is shared static state, which Init and Release empty.
 */
#include "platforms/achievements/achievement_system.h"

#include <utility>

#include "engine/core/time.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"

namespace Platforms {
namespace {

// The limits below are inclusive: a strength of 1000 counts, 999 does not.
constexpr double kSecondsBetweenChecks = 1.0;
constexpr double kBigDamage = 5'000.0;
constexpr double kBigStrength = 1'000.0;
constexpr double kBigBlock = 1'000.0;

void CheckWonRuns() {
    for (const Gameplay::FighterSetting* fighter : Runtime::Configuration->Fighters) {
        if (Runtime::Progress->ProgressData.GetHighScores(fighter).HasCompletedARun()) {
            AchievementSystem::UnlockAchievement(fighter->CharacterWinAchievement);
        }
    }
}

void CheckUnlockedFighters(const AchievementsConfig& config) {
    using enum EAchievement;
    // Keeper is listed twice because unlocking that fighter earns two achievements. A fighter that
    // the config leaves empty is skipped.
    for (const auto& [fighter, achievement] :
         {std::pair{config.Captive, RescueCaptive}, std::pair{config.Gambler, UnlockGambler},
          std::pair{config.Transmuter, UnlockTransmuter}, std::pair{config.Tinker, UnlockTinker},
          std::pair{config.Seer, UnlockSeer}, std::pair{config.Keeper, OpenSecretDoor},
          std::pair{config.Keeper, UnlockKeeper}}) {
        if (fighter && !fighter->IsLocked()) {
            AchievementSystem::UnlockAchievement(achievement);
        }
    }
}

void CheckCurrentRun() {
    const Gameplay::Game* game = Gameplay::Game::Instance;
    // Without a run, or before it has a fighter, there is nothing to measure.
    if (!game || !game->Data || !game->Data->Fighter) {
        return;
    }
    if (game->Data->Fighter->Strength >= kBigStrength) {
        AchievementSystem::UnlockAchievement(EAchievement::BigStrength);
    }
    if (game->Data->Fighter->Block >= kBigBlock) {
        AchievementSystem::UnlockAchievement(EAchievement::BigBlock);
    }
}

}  // namespace

void AchievementSystem::Init() {
    _temporaryUnlockState.clear();
    _achievementCheckTimer = 0.0;
}

void AchievementSystem::Release() {
    _temporaryUnlockState.clear();
}

void AchievementSystem::UpdateAchievements() {
    const double now = Engine::Time::RealNow();
    // After a check at 10.0, a call at 10.5 returns here and one at 11.0 checks again.
    if (now - _achievementCheckTimer < kSecondsBetweenChecks) {
        return;
    }
    // Set to the present time and not advanced by a second, so a long pause is followed by one
    // check and not by a series.
    _achievementCheckTimer = now;
    CheckWonRuns();
    // Without a config only the fighters are skipped; the other two checks do not need it.
    if (const AchievementsConfig* config = Runtime::Configuration->AchievementSetting) {
        CheckUnlockedFighters(*config);
    }
    CheckCurrentRun();
}

void AchievementSystem::UnlockAchievement(EAchievement achievement) {
    // Remembered only when the handler reports success. A polled achievement that failed is thus
    // tried again at the next check, while one from an event waits for the next such event.
    if (!HasUnlocked(achievement) && Runtime::PlatformHandler->UnlockAchievement(achievement)) {
        _temporaryUnlockState.insert(achievement);
    }
}

bool AchievementSystem::HasUnlocked(EAchievement achievement) {
    return _temporaryUnlockState.contains(achievement);
}

void AchievementSystem::OnUpgradeItem(const Gameplay::PickupItemData& item) {
    const AchievementsConfig* config = Runtime::Configuration->AchievementSetting;
    // Compares the setting itself, so any item made from that setting counts.
    if (config && item.Setting == config->Pearl) {
        UnlockAchievement(EAchievement::UpgradePearl);
    }
}

void AchievementSystem::OnDealingDamage(double damage) {
    if (damage >= kBigDamage) {
        UnlockAchievement(EAchievement::BigDamage);
    }
}

}  // namespace Platforms
