#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "mobile/tutorial/tutorial_state.h"
#include "platforms/persistency/floor_records.h"
#include "platforms/persistency/persistent_news_data.h"

namespace Gameplay {
class EnemySetting;
class FighterSetting;
class PersistentAsset;
class SkinSetting;
}  // namespace Gameplay

namespace Platforms {

struct EncounteredObjectData {
    std::string ObjectID;
    int Count = 0;
};

struct SelectedSkinData {
    std::string CharacterID;
    std::string SkinID;
};

/// Everything the player keeps between runs: the record behind Progress.json. Assets are named by persistent id.
/// Only `UnlockItem` and `RegisterRun()` save; other changes reach the disk with the next save.
class PersistentGameData {
public:
    static constexpr int CurrentVersion = 2;

    int Version = 0;
    std::vector<std::string> UnlockedItemsGUIDs;
    std::vector<std::string> UnlockedShinyEnemies;
    std::vector<EncounteredObjectData> EncounteredObjects;
    std::vector<FighterHighScoreData> FloorRecords;
    int UnlockedDifficultyLevel = 0;
    std::vector<SelectedSkinData> PreSelectedSkins;
    int64_t LastDailyChallengeTimeTicks = 0;  ///< Local time; 0 for never.
    std::vector<DifficultyLevelHighscore> DailyChallengeHigscores;
    std::string MatchingCaptiveKey;  ///< The key that frees the captive; empty until one is chosen.
    std::vector<std::string> UsedCaptiveKeys;
    double SlotJackpot = 0.0;
    PersistentNewsData NewsData;
    std::vector<Mobile::TutorialState> CompletedTutorialStates;

    /// Makes this the record of a new player.
    void Init();
    /// Repairs a record that was loaded or merged, and locks or unlocks the configuration's assets to match it.
    void PostLoad();
    void ResetEverything();

    /// The first time, also counts an encounter, tells the player unless `silent`, and saves.
    void UnlockItem(const Gameplay::PersistentAsset* asset, bool silent = false);
    void RemoveItemFromUnlockList(const Gameplay::PersistentAsset* asset);
    void IncreaseEncounterCount(const Gameplay::PersistentAsset* asset);
    int GetEncounters(const Gameplay::PersistentAsset* asset) const;
    void UnlockShiny(const Gameplay::EnemySetting* enemy);
    bool IsShinyUnlocked(const Gameplay::EnemySetting* enemy) const;

    /// The skin chosen last, if it is still unlocked, else the fighter's own.
    const Gameplay::SkinSetting* GetDefaultSkin(const Gameplay::FighterSetting* fighter) const;
    void SetDefaultSkin(const Gameplay::FighterSetting* fighter, const Gameplay::SkinSetting* skin);
    void SelectCaptiveKeyIfNotSet();
    void SetCaptiveKey(std::string key);

    /// Records the current run and saves. Doing it again changes nothing.
    void RegisterRun();
    void RegisterRun(const Gameplay::FighterSetting* fighter, int maxFloor, int difficulty, const PawList& paws);
    void RegisterDailyChallengeRun(const Gameplay::FighterSetting* fighter, int maxFloor, int difficulty,
                                   const PawList& luckyPaws);
    void UnlockRunWonAchievements(const Gameplay::FighterSetting* fighter, int maxFloor, int difficulty,
                                  const PawList& paws);
    /// A copy. A fighter without runs gets one record of floor 0.
    FighterHighScoreData GetHighScores(const Gameplay::FighterSetting* fighter) const;
    bool HasCompletedARun() const;
    Engine::DateTime LastDailyChallengeTime() const { return Engine::DateTime(LastDailyChallengeTimeTicks); }

    std::string ToJson(bool prettyPrint = false) const;
    std::vector<uint8_t> ToByteArray() const;
    /// Empty for an empty text. Throws when the text is not a progress record; members may be missing.
    static std::optional<PersistentGameData> FromJson(std::string_view json);
    static std::optional<PersistentGameData> FromByteArray(std::span<const uint8_t> bytes);

    /// Merges `changes` into `origin`, or with `createNew` both into a fresh record, and gives the result. Either may
    /// be null. Skin choices, daily scores and the matching key stay those of the record that is merged into.
    static PersistentGameData MergeGameData(PersistentGameData* origin, const PersistentGameData* changes,
                                            bool createNew);
    /// Ignores the order of lists, and the daily challenge.
    static bool AreEqual(const PersistentGameData* a, const PersistentGameData* b);
    std::string ToString() const;

private:
    FighterHighScoreData& FloorRecordsOf(const std::string& fighterId);
    int DifficultyLevelFromRecords() const;
    void DropOutdatedDailyScores();
    void ReuseOldestCaptiveKey();
    void TakeIn(const PersistentGameData& input);
};

}  // namespace Platforms
