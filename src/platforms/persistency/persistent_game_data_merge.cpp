/*
 * Merges two progress records and tells whether two of them hold the same content. MergeGameData
 * chooses the record to fill and passes the sources through TakeIn, which unites lists and takes
 * the larger of two counts, jackpots or times. Taking in the same record again therefore adds
 * nothing. AreEqual looks entries up by key instead of by position, through MatchByKey. The lock
 * flags of assets are not touched here; PostLoad sets them.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platforms/persistency/persistent_game_data.h"

namespace Platforms {
namespace {

// Searches the growing list, so duplicates within `more` are dropped as well, but those already in
// `list` stay. New elements go to the end in their own order.
template <typename T>
void AppendMissing(std::vector<T>& list, const std::vector<T>& more) {
    for (const T& element : more) {
        if (std::ranges::find(list, element) == list.end()) {
            list.push_back(element);
        }
    }
}

void MergeEncounters(std::vector<EncounteredObjectData>& encounters, const std::vector<EncounteredObjectData>& more) {
    for (const EncounteredObjectData& encounter : more) {
        const auto known = std::ranges::find(encounters, encounter.ObjectID, &EncounteredObjectData::ObjectID);
        if (known == encounters.end()) {
            encounters.push_back(encounter);
        } else {
            // The larger count, not the sum, because both copies may have counted the same
            // encounters: 5 and 7 give 7, and still 7 after another merge.
            known->Count = std::max(known->Count, encounter.Count);
        }
    }
}

/// Whether the lists are equally long, and each entry of `a` equals the last entry of `b` that has its key.
template <typename T, typename Key = std::identity, typename Equal = std::equal_to<>>
bool MatchByKey(const std::vector<T>& a, const std::vector<T>& b, Key key = {}, Equal equal = {}) {
    // With equal sizes, one direction is enough as long as the keys in `a` are unique.
    return a.size() == b.size() && std::ranges::all_of(a, [&](const T& entry) {
               const auto other = std::ranges::find(b.rbegin(), b.rend(), std::invoke(key, entry), key);
               return other != b.rend() && equal(entry, *other);
           });
}

template <typename T>
bool SameSet(const std::vector<T>& a, const std::vector<T>& b) {
    // Duplicates make both directions necessary: {x, x} against {x, y} passes from left to right,
    // but in the other direction y is not found.
    return MatchByKey(a, b) && MatchByKey(b, a);
}

bool SameRecords(const FighterHighScoreData& a, const FighterHighScoreData& b) {
    // The version is part of the key because the same level number means different levels in
    // versions 2 and 3.
    const auto key = [](const DifficultyLevelHighscore& run) { return std::pair(run.Version, run.DifficultyLevel); };
    const auto equal = [](const DifficultyLevelHighscore& x, const DifficultyLevelHighscore& y) {
        return x.MaxFloor == y.MaxFloor && SameSet(x.UsedPaws, y.UsedPaws);
    };
    return a.DifficultyLevelsUnlocked == b.DifficultyLevelsUnlocked &&
           MatchByKey(a.FloorRecords, b.FloorRecords, key, equal);
}

}  // namespace

PersistentGameData PersistentGameData::MergeGameData(PersistentGameData* origin, const PersistentGameData* changes,
                                                     bool createNew) {
    PersistentGameData fresh;
    fresh.Init();
    // Without createNew, an existing origin is itself changed and the caller gets a copy of it.
    // With createNew, origin is only read.
    PersistentGameData& result = createNew || !origin ? fresh : *origin;
    if (createNew && origin) {
        result.Version = changes ? std::max(origin->Version, changes->Version) : CurrentVersion;
        result.TakeIn(*origin);
    }
    if (changes) {
        result.TakeIn(*changes);
    }
    // Has to follow both TakeIn calls, as it is worked out from the merged records alone. The
    // levels stored in the two inputs are not consulted.
    result.UnlockedDifficultyLevel = result.DifficultyLevelFromRecords();
    return result;
}

void PersistentGameData::TakeIn(const PersistentGameData& input) {
    AppendMissing(UnlockedItemsGUIDs, input.UnlockedItemsGUIDs);
    for (const FighterHighScoreData& fighter : input.FloorRecords) {
        // The reference stays valid in the inner loop, where only this fighter's own list grows.
        // DifficultyLevelsUnlocked is not copied; AddExistingRun sets it on a won run.
        FighterHighScoreData& own = FloorRecordsOf(fighter.FighterId);
        for (const DifficultyLevelHighscore& run : fighter.FloorRecords) {
            own.AddExistingRun(run);
        }
    }
    AppendMissing(UnlockedShinyEnemies, input.UnlockedShinyEnemies);
    SlotJackpot = std::max(SlotJackpot, input.SlotJackpot);
    // Own keys stay ahead of the added ones, and ReuseOldestCaptiveKey takes from the front.
    AppendMissing(UsedCaptiveKeys, input.UsedCaptiveKeys);
    // Stays true only if both records say so. A fresh record starts with true and thus adopts the
    // value of the input.
    NewsData.IsFirstAppStart = NewsData.IsFirstAppStart && input.NewsData.IsFirstAppStart;
    AppendMissing(NewsData.AcknowledgedNews, input.NewsData.AcknowledgedNews);
    MergeEncounters(EncounteredObjects, input.EncounteredObjects);

    // Starts from an empty list because AppendMissing would keep duplicates that are already in
    // CompletedTutorialStates.
    std::vector<Mobile::TutorialState> tutorialStates;
    AppendMissing(tutorialStates, CompletedTutorialStates);
    AppendMissing(tutorialStates, input.CompletedTutorialStates);
    CompletedTutorialStates = std::move(tutorialStates);
    LastDailyChallengeTimeTicks = std::max(LastDailyChallengeTimeTicks, input.LastDailyChallengeTimeTicks);
}

bool PersistentGameData::AreEqual(const PersistentGameData* a, const PersistentGameData* b) {
    // Two nulls are equal; a null and a record are not.
    if (a == b || !a || !b) {
        return a == b;
    }
    const auto sameCount = [](const auto& x, const auto& y) { return x.Count == y.Count; };
    const auto sameSkin = [](const auto& x, const auto& y) { return x.SkinID == y.SkinID; };
    return a->Version == b->Version && a->UnlockedDifficultyLevel == b->UnlockedDifficultyLevel &&
           a->MatchingCaptiveKey == b->MatchingCaptiveKey &&
           std::abs(a->SlotJackpot - b->SlotJackpot) <= std::numeric_limits<double>::denorm_min() &&
           SameSet(a->UnlockedItemsGUIDs, b->UnlockedItemsGUIDs) &&
           SameSet(a->UnlockedShinyEnemies, b->UnlockedShinyEnemies) &&
           SameSet(a->UsedCaptiveKeys, b->UsedCaptiveKeys) &&
           MatchByKey(a->EncounteredObjects, b->EncounteredObjects, &EncounteredObjectData::ObjectID, sameCount) &&
           MatchByKey(a->FloorRecords, b->FloorRecords, &FighterHighScoreData::FighterId, SameRecords) &&
           MatchByKey(a->PreSelectedSkins, b->PreSelectedSkins, &SelectedSkinData::CharacterID, sameSkin) &&
           a->NewsData.IsFirstAppStart == b->NewsData.IsFirstAppStart &&
           MatchByKey(a->NewsData.AcknowledgedNews, b->NewsData.AcknowledgedNews) &&
           SameSet(a->CompletedTutorialStates, b->CompletedTutorialStates);
}

}  // namespace Platforms
