/*
 * Loads and saves the player's progress through the platform handler and turns what was achieved
 * into unlocks. Init comes first, because every later step reads and changes the one ProgressData
 * it fills. Two tasks spread the checks over many frames, while UnlockWhatWasEarned goes through
 * the conditions in one go. All of them can be repeated, since they look at the current state
 * before they count an encounter or test a condition.
 */
#include "platforms/persistency/persistent_progress.h"

#include <algorithm>

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/runtime.h"

namespace Platforms {
namespace {

// Gives an unlocked asset its first encounter. A count above zero is left alone, so running this
// at every start does not inflate it, and a null asset is skipped.
void CountFirstEncounter(PersistentGameData& progress, const Gameplay::PersistentAsset* asset) {
    if (asset && !asset->IsLocked() && progress.GetEncounters(asset) == 0) {
        progress.IncreaseEncounterCount(asset);
    }
}

void HandOutRewards(PersistentGameData& progress, const Gameplay::FighterSetting& fighter) {
    // One won record is enough, whichever difficulty it belongs to. Because the records are read
    // again at each start, a reward added to a fighter later also reaches players who won before.
    if (std::ranges::any_of(progress.GetHighScores(&fighter).FloorRecords, &DifficultyLevelHighscore::IsWon)) {
        progress.UnlockItem(fighter.RewardPaw);
        for (const Gameplay::PickupItemSetting* item : fighter.RewardItems) {
            progress.UnlockItem(item);
        }
    }
}

void UnlockIfEarned(PersistentGameData& progress, Gameplay::ItemUnlockSetting& unlock) {
    // Outside a run the conditions are handed a null pointer, so each Check has to cope with one.
    const Gameplay::GameData* run = Gameplay::Game::Instance ? Gameplay::Game::Instance->Data.get() : nullptr;
    // The lock is tested first, so an item that is already unlocked costs no condition check and
    // is not marked as fresh again.
    if (unlock.Item->IsLocked() && unlock.Condition && unlock.Condition->Check(run)) {
        progress.UnlockItem(unlock.Item);
        unlock.FreshlyUnlocked = true;
    }
}

void UnlockCollectionSkins(PersistentGameData& progress) {
    const Gameplay::GameConfiguration& configuration = *Runtime::Configuration;
    // Items of another type, and those for which CanDrop(false) is false, pass without an
    // encounter. With three droppable perks met 4, 1 and 0 times the perk collection is still
    // incomplete; a type with no droppable items counts as complete.
    const auto hasSeenAll = [&](Gameplay::EPickupItemType type) {
        return std::ranges::all_of(configuration.Items, [&](const Gameplay::PickupItemSetting* item) {
            return item->Type != type || !item->CanDrop(false) || progress.GetEncounters(item) > 0;
        });
    };
    const auto hasSeen = [&](const Gameplay::EnemySetting* enemy) {
        return !enemy->ShowInCompendium || progress.GetEncounters(enemy) > 0;
    };
    const auto hasShiny = [&](const Gameplay::EnemySetting* enemy) {
        return !enemy->ShowInCompendium || !enemy->HasShinySkin || progress.IsShinyUnlocked(enemy);
    };
    if (hasSeenAll(Gameplay::EPickupItemType::Combat)) {
        progress.UnlockItem(configuration.AllItemsSkin);
    }
    if (hasSeenAll(Gameplay::EPickupItemType::Perk)) {
        progress.UnlockItem(configuration.AllPerksSkin);
    }
    if (std::ranges::all_of(configuration.Enemies, hasSeen)) {
        progress.UnlockItem(configuration.AllEnemiesSkin);
        // Asked only once all enemies have been seen, so the skin for the shinies cannot come
        // before the one for the enemies.
        if (std::ranges::all_of(configuration.Enemies, hasShiny)) {
            progress.UnlockItem(configuration.AllShiniesSkin);
        }
    }
}

}  // namespace

void PersistentProgress::Init() {
    LoadProgress();
    SaveProgress();
}

void PersistentProgress::LoadProgress() {
    const std::optional<PersistentGameData> stored = Runtime::PlatformHandler->LoadProgress();
    ProgressData = stored.value_or(PersistentGameData());
    // Only new data gets Init, whereas PostLoad below runs for new and stored data alike.
    if (!stored) {
        ProgressData.Init();
    }
    ProgressData.PostLoad();
}

void PersistentProgress::SaveProgress() const {
    Runtime::PlatformHandler->SaveProgress(ProgressData);
}

Engine::Task PersistentProgress::CheckUnlocksOnStart() {
    for (const Gameplay::FighterSetting* fighter : Runtime::Configuration->Fighters) {
        if (!fighter->IsLocked()) {
            CountFirstEncounter(ProgressData, fighter);
            CountFirstEncounter(ProgressData, fighter->RewardPaw);
        }
        HandOutRewards(ProgressData, *fighter);
        co_await Engine::NextFrame();
    }
}

void PersistentProgress::UnlockWhatWasEarned() {
    // This loop never suspends, so all conditions see the same run, even if it is torn down right
    // afterwards.
    for (Gameplay::ItemUnlockSetting& unlock : Runtime::Configuration->ItemUnlockSettings->RuntimeUnlocks) {
        UnlockIfEarned(ProgressData, unlock);
    }
}

Engine::Task PersistentProgress::KeepUnlocksCurrent() {
    auto& unlocks = Runtime::Configuration->ItemUnlockSettings->RuntimeUnlocks;
    while (true) {
        // By index, because a cloud merge may rebuild the list between two frames.
        for (size_t i = 0; i < unlocks.size(); ++i) {
            UnlockIfEarned(ProgressData, unlocks[i]);
            co_await Engine::NextFrame();
        }
        UnlockCollectionSkins(ProgressData);
        // This wait is also what keeps an empty unlock list from turning the outer loop into one
        // that never gives the frame back. With 50 unlocks a full round takes 51 frames.
        co_await Engine::NextFrame();
    }
}

}  // namespace Platforms
