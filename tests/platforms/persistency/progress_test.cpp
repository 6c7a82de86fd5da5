/*
 * Checks the rules by which the progress record changes during play: unlocks, run records, daily
 * scores, captive keys, merging and achievements. The fixture launches the game before each test,
 * so a live record and the game's configuration are at hand. Tests alter the record through
 * Progress() and look at it directly, after LoadProgress, or after a Quit and Launch when saving
 * and start-up matter. Lock states live on the configuration's settings and not in the record,
 * which is why some tests check both.
 */
#include <algorithm>

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/save_settings.h"
#include "support/platform_test.h"

namespace Platforms {
namespace {

using Engine::DateTime;
using Mobile::TutorialState;
using testing::ElementsAre;

// Takes the place of the platform's handler. A call is noted before it is answered, so refused
// offers show up in Reported as well.
class AchievementRecorder final : public PlatformHandler {
public:
    // The answer given to each offer; false means that the achievement did not get through.
    bool IsOnline = true;
    std::vector<EAchievement> Reported;

    bool UnlockAchievement(EAchievement achievement) override {
        Reported.push_back(achievement);
        return IsOnline;
    }
};

class ProgressTest : public PlatformTest {
protected:
    ProgressTest() { Launch(); }

    static const Gameplay::FighterSetting* Fighter() { return Configuration().FirstPlaythroughFighter; }
    // A run counts as won one floor past EndFloor; reaching EndFloor itself is still a loss.
    static int WonFloor() { return Configuration().EndFloor + 1; }

    static AchievementRecorder& RecordAchievements() {
        const auto recorder = std::make_shared<AchievementRecorder>();
        // The runtime's shared pointer keeps the recorder alive, so the returned reference holds
        // just until another handler is put in its place.
        Runtime::PlatformHandler = recorder;
        return *recorder;
    }

    static void Restart() {
        Quit();
        Launch();
    }
};

TEST_F(ProgressTest, AnUnlockIsCountedOnceAndSavedAtOnce) {
    const Gameplay::FighterSetting* seer = Configuration().AchievementSetting->Seer;
    ASSERT_TRUE(seer->IsLocked());
    Progress().UnlockItem(seer, true);
    Progress().UnlockItem(seer, true);
    // Locking the setting by hand leaves the record alone. If the reload opens it again, the
    // unlock was already on disk and loading applies it to the setting.
    seer->SetIsLocked(true);
    Runtime::Progress->LoadProgress();
    EXPECT_FALSE(seer->IsLocked());
    EXPECT_EQ(Progress().GetEncounters(seer), 1);

    // With the count at the largest int, one more encounter must leave it there; a plain increment
    // would overflow.
    Progress().EncounteredObjects.front().Count = std::numeric_limits<int>::max();
    Progress().IncreaseEncounterCount(seer);
    EXPECT_EQ(Progress().GetEncounters(seer), std::numeric_limits<int>::max());

    Progress().ResetEverything();
    EXPECT_TRUE(seer->IsLocked());
}

TEST_F(ProgressTest, AChosenSkinServesOnlyWhileItIsUnlocked) {
    const Gameplay::SkinSetting* skin = Configuration().TopDebtSkin;
    // The choice is stored although the skin is still locked, and the lookup answers with the
    // default skin meanwhile. Once unlocked, the stored choice takes effect without being set
    // again.
    Progress().SetDefaultSkin(skin->Fighter, skin);
    EXPECT_EQ(Progress().GetDefaultSkin(skin->Fighter), skin->Fighter->DefaultSkin);
    Progress().UnlockItem(skin, true);
    EXPECT_EQ(Progress().GetDefaultSkin(skin->Fighter), skin);
}

TEST_F(ProgressTest, ARecordOnlyEverImproves) {
    const PawList paw{Fighter()->RewardPaw};
    // All three runs are at level 0 and so share one entry. The middle run is the best; the last
    // one, to floor 6 without paws, may lower neither its floor nor its paws. This relies on
    // EndFloor being at least 6.
    Progress().RegisterRun(Fighter(), 5, 0, {});
    Progress().RegisterRun(Fighter(), Configuration().EndFloor, 0, paw);
    Progress().RegisterRun(Fighter(), 6, 0, {});
    const FighterHighScoreData scores = Progress().GetHighScores(Fighter());
    // An assertion that stops the test, because the next lines index the first entry.
    ASSERT_EQ(scores.FloorRecords.size(), 1U);
    EXPECT_EQ(scores.FloorRecords[0].MaxFloor, Configuration().EndFloor);
    EXPECT_THAT(scores.FloorRecords[0].UsedPaws, ElementsAre(paw[0]->PersistentId));
    EXPECT_FALSE(Progress().HasCompletedARun()) << "dying on the last floor is no win";
    EXPECT_EQ(Progress().UnlockedDifficultyLevel, 0);
}

TEST_F(ProgressTest, WinningAtTheTopLevelBringsEveryRewardOnce) {
    AchievementRecorder& service = RecordAchievements();
    // Parentheses matter here: they make a list of two entries with the same paw, which is what
    // earns the two-paw achievement below.
    const PawList paws(2, Fighter()->RewardPaw);
    Progress().RegisterRun(Fighter(), WonFloor(), 20, paws);
    // The whole record is compared as text, so an identical second win may not change a single
    // member.
    const std::string once = Progress().ToJson();
    Progress().RegisterRun(Fighter(), WonFloor(), 20, paws);
    EXPECT_EQ(Progress().ToJson(), once);
    EXPECT_EQ(Progress().UnlockedDifficultyLevel, 21);
    EXPECT_FALSE(Configuration().TopDebtSkin->IsLocked());
    // The match is exact, so the second win must not report anything again.
    EXPECT_THAT(service.Reported,
                ElementsAre(EAchievement::WinRun2Paws, EAchievement::WinRunLevel10, EAchievement::WinRunLevel20));

    // The reward paw's lock is checked after the start-up check has been run to its end.
    Engine::RunSynchronously(Runtime::Progress->CheckUnlocksOnStart());
    EXPECT_FALSE(Fighter()->RewardPaw->IsLocked());
}

TEST_F(ProgressTest, OldRecordsCountByTheirVersion) {
    // Each pass stores a won run at level 3. A version 3 record opens the next level, 3 + 1 = 4,
    // while version 2 gives 10 and version 1 gives 0. The win itself counts in all three versions.
    for (const auto& [version, level] : {std::pair{1, 0}, {2, 10}, {3, 4}}) {
        // Without this reset the 10 from the second pass could carry over into the third, which
        // expects 4.
        Progress().Init();
        Progress().FloorRecords = {{"gone", false, {{version, 3, WonFloor(), {}}}}};
        Progress().PostLoad();
        EXPECT_EQ(Progress().UnlockedDifficultyLevel, level) << "version " << version;
        EXPECT_TRUE(Progress().HasCompletedARun());
    }
}

TEST_F(ProgressTest, DailyScoresLastUntilLocalMidnightWithOrWithoutARestart) {
    DateTime utc(2031, 4, 9, 8);
    // The clock reads utc by reference, so later assignments move the time. Local time is 120
    // minutes ahead: 21:59 UTC is 23:59 on the same day, and 22:01 UTC is 00:01 on the next.
    DateTime::SetClock([&] { return utc; }, 120);
    const auto playDaily = [](int floor, int level) {
        // RegisterRun takes the mode from the active save settings, so these must be in place
        // before the call.
        Runtime::ActiveSaveSettings = std::make_shared<SaveSettings>();
        Runtime::ActiveSaveSettings->Mode = Gameplay::EGameMode::DailyChallenge;
        Progress().RegisterRun(Fighter(), floor, level, {});
    };
    const auto scoredFloor = [](int floor) { return testing::Field(&DifficultyLevelHighscore::MaxFloor, floor); };
    playDaily(9, 0);
    playDaily(4, 0);
    utc = DateTime(2031, 4, 9, 21, 59);
    Restart();
    // Floor 9 outlasts both the weaker run to floor 4 and a restart two minutes after which the
    // day has not yet ended.
    EXPECT_THAT(Progress().DailyChallengeHigscores, ElementsAre(scoredFloor(9)));
    // Daily runs stay out of the ordinary floor records.
    EXPECT_TRUE(Progress().FloorRecords.empty());

    utc = DateTime(2031, 4, 9, 22, 1);
    // No restart comes in between, so registering the run must itself drop yesterday's score. The
    // level differs from the earlier runs, so floor 9 cannot have vanished by being replaced
    // within its own level.
    playDaily(2, 1);
    EXPECT_THAT(Progress().DailyChallengeHigscores, ElementsAre(scoredFloor(2)));
    // This time no run is registered, so start-up alone has to clear the list.
    utc = utc.AddDays(1);
    Restart();
    EXPECT_TRUE(Progress().DailyChallengeHigscores.empty());
}

TEST_F(ProgressTest, TheMatchingKeyIsOneThatWasNotTriedOrElseTheOldest) {
    std::vector<std::string> keys;
    for (const Gameplay::PickupItemSetting* item : Configuration().Items) {
        if (item->IsCaptiveKey) {
            keys.push_back(item->PersistentId);
        }
    }
    // The first half leaves one key untried and marks the others as used, which takes at least two
    // keys.
    ASSERT_GT(keys.size(), 1U);
    Progress().UsedCaptiveKeys.assign(keys.begin(), keys.end() - 1);
    Progress().SelectCaptiveKeyIfNotSet();
    EXPECT_EQ(Progress().MatchingCaptiveKey, keys.back());

    // Now no untried key is left, so the one used longest ago comes round again and leaves the
    // used list, making it one shorter. The negative jackpot shows that start-up also puts an
    // impossible value back to 100.0.
    Progress().UsedCaptiveKeys = keys;
    Progress().SlotJackpot = -5.0;
    Restart();
    EXPECT_EQ(Progress().MatchingCaptiveKey, keys.front());
    EXPECT_EQ(Progress().UsedCaptiveKeys.size(), keys.size() - 1);
    EXPECT_EQ(Progress().SlotJackpot, 100.0);
}

TEST_F(ProgressTest, SeeingEveryEnemyUnlocksItsSkinButNotTheShinyOne) {
    for (const Gameplay::EnemySetting* enemy : Configuration().Enemies) {
        Progress().IncreaseEncounterCount(enemy);
    }
    // The number of frames grows with the list of runtime unlocks, so a check spread over several
    // frames can get through all of it.
    RunFrames(static_cast<int>(Configuration().ItemUnlockSettings->RuntimeUnlocks.size()) + 1);
    EXPECT_THAT(Progress().UnlockedItemsGUIDs, ElementsAre(Configuration().AllEnemiesSkin->PersistentId));
}

TEST_F(ProgressTest, AMergeKeepsTheBestOfBoth) {
    // This record is never initialised, so its Version stays 0, which tells the two merge modes
    // apart at the end.
    PersistentGameData local;
    local.UnlockedItemsGUIDs = {"b", "a"};
    local.EncounteredObjects = {{"a", 3}, {"b", 9}};
    local.FloorRecords = {{"fox", false, {{3, 0, 4, {"paw"}}, {2, 1, 5, {}}}}};
    local.CompletedTutorialStates = {TutorialState{1}, TutorialState{2}};
    local.PreSelectedSkins = {{"fox", "red"}};
    // Not backed by any floor record, so the merge is expected to discard it.
    local.UnlockedDifficultyLevel = 9;
    PersistentGameData cloud;
    cloud.Init();
    cloud.UnlockedItemsGUIDs = {"c", "a"};
    cloud.EncounteredObjects = {{"a", 5}, {"b", 1}, {"c", 2}};
    // The win at level 0 replaces the local floor 4 along with its paw. The two entries for level
    // 1 have different versions and stay apart.
    cloud.FloorRecords = {{"fox", true, {{3, 0, WonFloor(), {}}, {2, 1, 5, {}}, {3, 1, 2, {}}}}};
    cloud.CompletedTutorialStates = {TutorialState{2}, TutorialState{5}};
    cloud.LastDailyChallengeTimeTicks = 77;

    PersistentGameData expected = cloud;
    expected.UnlockedItemsGUIDs = {"b", "a", "c"};
    // The higher count wins for each object: 5 over 3, 9 over 1, and 2 for the one known to a
    // single side.
    expected.EncounteredObjects = {{"a", 5}, {"b", 9}, {"c", 2}};
    expected.CompletedTutorialStates = {TutorialState{1}, TutorialState{2}, TutorialState{5}};
    // Worked out from the merged floor records: the best win is at level 0, which opens level 1,
    // and the local 9 is gone.
    expected.UnlockedDifficultyLevel = 1;
    expected.NewsData.IsFirstAppStart = false;
    EXPECT_EQ(PersistentGameData::MergeGameData(&local, &cloud, true).ToJson(), expected.ToJson());
    // Swapping the arguments can change the order within the lists, so this result is compared
    // with AreEqual and not as text.
    const PersistentGameData reversed = PersistentGameData::MergeGameData(&cloud, &local, true);
    EXPECT_TRUE(PersistentGameData::AreEqual(&reversed, &expected));
    EXPECT_FALSE(PersistentGameData::AreEqual(&cloud, &expected));

    // With false as the last argument the result goes into local, which keeps its own version and
    // chosen skins.
    PersistentGameData::MergeGameData(&local, &cloud, false);
    expected.Version = 0;
    expected.PreSelectedSkins = {{"fox", "red"}};
    EXPECT_EQ(local.ToJson(), expected.ToJson());
}

TEST_F(ProgressTest, AnAchievementIsOfferedOnceASecondUntilItGetsThrough) {
    AchievementRecorder& service = RecordAchievements();
    service.IsOnline = false;
    Progress().UnlockItem(Configuration().AchievementSetting->Keeper, true);
    // After 0.9 seconds nothing has been offered; at 1.5 seconds one round has been made and
    // refused. In the following three seconds a single further round gets through, so what was
    // accepted is not offered again. That makes the four entries expected below.
    RunSeconds(0.9);
    EXPECT_TRUE(service.Reported.empty());
    RunSeconds(0.6);
    service.IsOnline = true;
    RunSeconds(3.0);
    // Just under the 5000 that the achievement needs, so it must not turn up in the list below.
    AchievementSystem::OnDealingDamage(4999.99);
    using enum EAchievement;
    EXPECT_THAT(service.Reported, ElementsAre(OpenSecretDoor, UnlockKeeper, OpenSecretDoor, UnlockKeeper));
    AchievementSystem::OnDealingDamage(5000.0);
    EXPECT_TRUE(AchievementSystem::HasUnlocked(BigDamage));
}

}  // namespace
}  // namespace Platforms
