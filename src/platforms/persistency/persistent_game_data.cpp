/*
 * Creates, repairs and changes the player's progress, and keeps the lock flags of configured
 * assets in step with it. What is unlocked is held twice: as ids in UnlockedItemsGUIDs and as a
 * flag on the asset. PostLoad sets the flags from the ids, while UnlockItem and
 * RemoveItemFromUnlockList change both together. Runtime::Configuration must be ready before
 * PostLoad, and Runtime::Progress before an unlock. Captive keys are drawn from the configured
 * ones not yet used, or taken back from the front of UsedCaptiveKeys when none is left.
 */
#include "platforms/persistency/persistent_game_data.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/persistency/unlock_notifications.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Platforms {
namespace {

constexpr double kFreshJackpot = 100.0;

bool Lists(const std::vector<std::string>& ids, const Gameplay::PersistentAsset& asset) {
    return std::ranges::find(ids, asset.PersistentId) != ids.end();
}

std::vector<std::string> KeysNotIn(const std::vector<std::string>& usedKeys) {
    std::vector<std::string> keys;
    for (const Gameplay::PickupItemSetting* item : Runtime::Configuration->Items) {
        if (item->IsCaptiveKey && !Lists(usedKeys, *item)) {
            keys.push_back(item->PersistentId);
        }
    }
    return keys;
}

}  // namespace

void PersistentGameData::Init() {
    // Carried over the reset below, so starting over does not erase when the last daily challenge
    // was played. The daily scores are cleared.
    const int64_t lastDailyChallenge = LastDailyChallengeTimeTicks;
    *this = {};
    Version = CurrentVersion;
    LastDailyChallengeTimeTicks = lastDailyChallenge;
    SlotJackpot = kFreshJackpot;
    NewsData.IsFirstAppStart = true;
}

void PersistentGameData::PostLoad() {
    DropOutdatedDailyScores();
    // A file without this member loads as 0.0, so zero is treated as not set.
    if (SlotJackpot <= 0.0) {
        SlotJackpot = kFreshJackpot;
    }
    // Once all configured keys are used there is nothing left to draw from, so the front one is
    // freed and becomes the matching key.
    if (KeysNotIn(UsedCaptiveKeys).empty()) {
        ReuseOldestCaptiveKey();
    }
    Gameplay::ItemUnlockSettings& unlocks = *Runtime::Configuration->ItemUnlockSettings;
    unlocks.InitUnlockList();
    // Only the assets in RuntimeUnlocks are touched. Each gets its flag set either way, so a state
    // left by a record loaded earlier does not linger.
    for (const Gameplay::ItemUnlockSetting& unlock : unlocks.RuntimeUnlocks) {
        unlock.Item->SetIsLocked(!Lists(UnlockedItemsGUIDs, *unlock.Item));
    }
    // Can raise the stored level but not lower it: with 7 stored and records that open 5, it stays
    // 7.
    UnlockedDifficultyLevel = std::max(UnlockedDifficultyLevel, DifficultyLevelFromRecords());
    Version = CurrentVersion;
}

void PersistentGameData::ResetEverything() {
    Init();
    // Init empties the id list but leaves the flags on the assets alone, so these fighters and
    // their reward paws are locked here. A fighter without a paw is fine, as null is ignored.
    for (const Gameplay::FighterSetting* fighter : Runtime::Configuration->Fighters) {
        if (fighter->CharacterUnlockCondition) {
            RemoveItemFromUnlockList(fighter);
            RemoveItemFromUnlockList(fighter->RewardPaw);
        }
    }
}

void PersistentGameData::UnlockItem(const Gameplay::PersistentAsset* asset, bool silent) {
    if (!asset) {
        return;
    }
    // Comes before the check for a known id, so an asset that is listed but still locked is opened
    // too. After that check, a repeated call adds no encounter, notification or save.
    asset->SetIsLocked(false);
    if (Lists(UnlockedItemsGUIDs, *asset)) {
        return;
    }
    UnlockedItemsGUIDs.push_back(asset->PersistentId);
    IncreaseEncounterCount(asset);
    if (!silent) {
        UnlockNotifications::ShowNotification(*asset);
    }
    Runtime::Progress->SaveProgress();
}

void PersistentGameData::RemoveItemFromUnlockList(const Gameplay::PersistentAsset* asset) {
    if (asset) {
        asset->SetIsLocked(true);
        std::erase(UnlockedItemsGUIDs, asset->PersistentId);
    }
}

void PersistentGameData::IncreaseEncounterCount(const Gameplay::PersistentAsset* asset) {
    if (!asset) {
        return;
    }
    const auto entry = std::ranges::find(EncounteredObjects, asset->PersistentId, &EncounteredObjectData::ObjectID);
    // A first encounter starts at 1. At the largest int the count stands still, because one more
    // would overflow.
    if (entry == EncounteredObjects.end()) {
        EncounteredObjects.push_back({asset->PersistentId, 1});
    } else if (entry->Count < std::numeric_limits<int>::max()) {
        ++entry->Count;
    }
}

int PersistentGameData::GetEncounters(const Gameplay::PersistentAsset* asset) const {
    if (!asset) {
        return 0;
    }
    const auto entry = std::ranges::find(EncounteredObjects, asset->PersistentId, &EncounteredObjectData::ObjectID);
    return entry != EncounteredObjects.end() ? entry->Count : 0;
}

void PersistentGameData::UnlockShiny(const Gameplay::EnemySetting* enemy) {
    // The check of the list limits the notification to the first unlock of an enemy.
    if (enemy && !Lists(UnlockedShinyEnemies, *enemy)) {
        UnlockedShinyEnemies.push_back(enemy->PersistentId);
        UnlockNotifications::ShowShiny(*enemy);
    }
}

bool PersistentGameData::IsShinyUnlocked(const Gameplay::EnemySetting* enemy) const {
    // A listed id is not enough: the enemy's setting must also have a shiny skin.
    return enemy && enemy->HasShinySkin && Lists(UnlockedShinyEnemies, *enemy);
}

const Gameplay::SkinSetting* PersistentGameData::GetDefaultSkin(const Gameplay::FighterSetting* fighter) const {
    const auto choice = std::ranges::find(PreSelectedSkins, fighter->PersistentId, &SelectedSkinData::CharacterID);
    if (choice != PreSelectedSkins.end()) {
        for (const Gameplay::SkinSetting* skin : Runtime::Configuration->Skins) {
            // A choice that is locked or no longer configured is passed over but stays stored, so
            // it applies again once the skin is available.
            if (skin->PersistentId == choice->SkinID && !skin->IsLocked()) {
                return skin;
            }
        }
    }
    return fighter->DefaultSkin;
}

// Keeps one entry per fighter by overwriting the earlier choice. Neither pointer may be null.
// Whether the skin is unlocked is checked in GetDefaultSkin, not here.
void PersistentGameData::SetDefaultSkin(const Gameplay::FighterSetting* fighter, const Gameplay::SkinSetting* skin) {
    const auto choice = std::ranges::find(PreSelectedSkins, fighter->PersistentId, &SelectedSkinData::CharacterID);
    if (choice != PreSelectedSkins.end()) {
        choice->SkinID = skin->PersistentId;
    } else {
        PreSelectedSkins.push_back({fighter->PersistentId, skin->PersistentId});
    }
}

void PersistentGameData::SelectCaptiveKeyIfNotSet() {
    if (!MatchingCaptiveKey.empty()) {
        return;
    }
    if (const std::vector<std::string> candidates = KeysNotIn(UsedCaptiveKeys); !candidates.empty()) {
        MatchingCaptiveKey = Utils::ArrayUtils::RandomOrDefault(candidates);
    } else {
        ReuseOldestCaptiveKey();
    }
}

void PersistentGameData::SetCaptiveKey(std::string key) {
    MatchingCaptiveKey = std::move(key);
}

// With A, B and C used, A becomes the matching key and only B and C still count as used. If no key
// was used, nothing changes.
void PersistentGameData::ReuseOldestCaptiveKey() {
    if (!UsedCaptiveKeys.empty()) {
        MatchingCaptiveKey = UsedCaptiveKeys.front();
        UsedCaptiveKeys.erase(UsedCaptiveKeys.begin());
    }
}

std::string PersistentGameData::ToString() const {
    std::string text = fmt::format("Version: {} | Unlocked Difficulty Level: {} \nUnlocked Item Ids: \n", Version,
                                   UnlockedDifficultyLevel);
    for (const std::string& id : UnlockedItemsGUIDs) {
        text += id + "\n";
    }
    text += "News:\n" + NewsData.ToString() + "Floor Records: \n";
    for (const FighterHighScoreData& fighter : FloorRecords) {
        text += fighter.ToString();
    }
    return text;
}

}  // namespace Platforms
