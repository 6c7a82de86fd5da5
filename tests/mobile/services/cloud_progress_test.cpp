/*
 * Checks that progress and achievements survive being shared between several phones through one
 * cloud folder. Each test picks up a phone by name, changes its progress, pushes and then picks up
 * another to see what arrived. Picking up a phone quits the running one, so the cloud folder and
 * each phone's own data folder are what link the steps.
 */
#include "engine/core/files.h"
#include "mobile/services/cloud/folder_game_services.h"
#include "mobile/services/cloud_test.h"
#include "platforms/achievements/achievement_system.h"

namespace Mobile {
namespace {

using Engine::Files;
using Platforms::EAchievement;
using testing::UnorderedElementsAre;

class CloudProgressTest : public CloudTest {
protected:
    // The exchange is finished over later frames, so results can be checked only after these have
    // run.
    static void Push() {
        Phone().PushRemoteData();
        RunFrames(kServiceFrames);
    }
    static std::vector<std::string>& Unlocks() { return Progress().UnlockedItemsGUIDs; }
};

TEST_F(CloudProgressTest, SignInIsSilentOnceThePlayerHasAgreedAndAchievementsWaitForIt) {
    PickUpPhone("a");
    // Nobody has signed in yet, so this must not even create the cloud folder.
    Platforms::AchievementSystem::UnlockAchievement(EAchievement{2});
    Push();
    EXPECT_FALSE(Phone().IsAuthenticated());
    EXPECT_FALSE(std::filesystem::exists(CloudFolder()));

    Phone().SignInOrShowAchievements();
    RunFrames(kServiceFrames);
    // Unlocked again now that the player is signed in. The file then holds the welcome entry and
    // this one, each once.
    Platforms::AchievementSystem::UnlockAchievement(EAchievement{2});
    RunFrames(kServiceFrames);
    // Starting the same phone again must sign in without the explicit request made above.
    PickUpPhone("a");
    EXPECT_TRUE(Phone().IsAuthenticated());
    EXPECT_FALSE(Phone().UnlockAchievement(EAchievement::None));
    EXPECT_EQ(Files::ReadText(CloudFolder() / "Achievements.txt"), "welcome\nsecond\n");
}

TEST_F(CloudProgressTest, TwoPhonesEndWithTheProgressOfBoth) {
    SignInOn("a");
    Unlocks() = {"from a"};
    Progress().RegisterRun(Configuration().FirstPlaythroughFighter, 9, 0, {});
    Push();
    SignInOn("b");
    Unlocks() = {"from b"};
    Progress().SlotJackpot = 250.0;
    Push();
    // A copy, because Progress will belong to phone a after the next launch.
    const Platforms::PersistentGameData onB = Progress();

    SignInOn("a");
    // The second push on a brings in what b wrote. Both lists are then joined, and a's floor 9 and
    // b's jackpot are kept side by side.
    Push();
    EXPECT_TRUE(Platforms::PersistentGameData::AreEqual(&Progress(), &onB));
    EXPECT_THAT(Unlocks(), UnorderedElementsAre("from a", "from b"));
    EXPECT_EQ(Progress().GetHighScores(Configuration().FirstPlaythroughFighter).FloorRecords[0].MaxFloor, 9);
    EXPECT_THAT(Files::ReadText(DataFile("Progress.json")), testing::HasSubstr(R"("SlotJackpot":250.0)"));
}

TEST_F(CloudProgressTest, AWriteThatMissedAnotherPhonesComesBackAsAConflictAndIsMerged) {
    SignInOn("a");
    Unlocks() = {"from a"};
    Push();
    SignInOn("b");
    Unlocks() = {"from b"};
    // Written directly, without Push, while b's list lacks a's entry. Phone c starts with nothing
    // of its own, so what it receives shows whether the merge reached the cloud.
    Service().WriteSaveGame();
    RunFrames(kServiceFrames);
    Phone().GetRemoteData();
    RunFrames(kServiceFrames);

    SignInOn("c");
    Push();
    EXPECT_THAT(Unlocks(), UnorderedElementsAre("from a", "from b"));
}

TEST_F(CloudProgressTest, AReadRequestedRightAfterAWriteDoesNotReplaceIt) {
    SignInOn("a");
    Unlocks() = {"from a"};
    Service().WriteSaveGame();
    // No frame runs between the two requests, so the write is still under way when the read is
    // asked for.
    Service().ReadSavedGame();
    RunFrames(kServiceFrames);
    EXPECT_FALSE(Service().IsDownloadingFromCloud());

    SignInOn("b");
    Push();
    EXPECT_THAT(Unlocks(), UnorderedElementsAre("from a"));
}

TEST_F(CloudProgressTest, ProgressThatCannotBeReadIsNotOverwrittenButCanBeDeleted) {
    // A second client on the same cloud folder, with its own local folder, stores text that cannot
    // be parsed as progress.
    FolderGameServices newerGame(CloudFolder(), ScratchFolder() / "other");
    newerGame.SignIn(true, [](bool) {});
    Snapshot unreadable;
    unreadable.Data = Engine::ToBytes("not progress");
    newerGame.Commit("Progress_Save", unreadable, [](ESnapshotStatus) {});
    newerGame.Update();
    const std::string stored = Files::ReadText(CloudFolder() / "Progress_Save.snapshot");

    SignInOn("a");
    Unlocks() = {"from a"};
    Push();
    // The failed read is reported once, and the stored file must stay exactly as it was, without
    // a's entry.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Files::ReadText(CloudFolder() / "Progress_Save.snapshot"), stored);
    EXPECT_FALSE(Service().IsDownloadingFromCloud());

    // An explicit deletion does not need to read the snapshot first, and it clears the local
    // progress as well.
    Phone().DeleteRemoteData();
    RunFrames(kServiceFrames);
    EXPECT_FALSE(Files::Exists(CloudFolder() / "Progress_Save.snapshot"));
    EXPECT_TRUE(Unlocks().empty());
}

}  // namespace
}  // namespace Mobile
