#include "engine/core/files.h"
#include "support/full_disk.h"
#include "support/platform_test.h"
#include "utils/json_safe_io.h"

namespace Platforms {
namespace {

using Engine::Files;

constexpr std::string_view kFullRecord =
    R"({"Version":2,"UnlockedItemsGUIDs":["a"],"UnlockedShinyEnemies":["b"],)"
    R"("EncounteredObjects":[{"ObjectID":"c","Count":2147483647}],)"
    R"("FloorRecords":[{"FighterId":"d","DifficultyLevelsUnlocked":true,)"
    R"("FloorRecords":[{"Version":3,"DifficultyLevel":4,"MaxFloor":5,"UsedPaws":["e"]}]}],)"
    R"("UnlockedDifficultyLevel":6,"PreSelectedSkins":[{"CharacterID":"f","SkinID":"g"}],)"
    R"("LastDailyChallengeTimeTicks":638712864000000001,)"
    R"("DailyChallengeHigscores":[{"Version":3,"DifficultyLevel":0,"MaxFloor":7,"UsedPaws":[]}],)"
    R"("MatchingCaptiveKey":"","UsedCaptiveKeys":["h"],"SlotJackpot":123.25,)"
    R"("NewsData":{"IsFirstAppStart":false,"AcknowledgedNews":[{"IsPromo":true,"Domain":"i","Id":8}]},)"
    R"("CompletedTutorialStates":[1,39]})";

class ProgressFileTest : public PlatformTest {
protected:
    static void SaveJackpot(double jackpot) {
        Progress().SlotJackpot = jackpot;
        Runtime::Progress->SaveProgress();
    }

    static double JackpotAfterACrash() {
        Runtime::Progress->LoadProgress();
        return Progress().SlotJackpot;
    }
};

TEST_F(ProgressFileTest, ARecordIsWrittenBackExactly) {
    EXPECT_EQ(PersistentGameData::FromJson(kFullRecord)->ToJson(), kFullRecord);
}

TEST_F(ProgressFileTest, MissingMembersAreFineButWrongOnesAreNot) {
    EXPECT_FALSE(PersistentGameData::FromByteArray({}));
    EXPECT_EQ(PersistentGameData::FromJson(R"({"New":1,"NewsData":null,"Version":1})")->Version, 1);
    for (const char* text : {" ", "null", "[]", "{", R"({"FloorRecords":{}})", R"({"Version":2147483648})"}) {
        EXPECT_ANY_THROW(PersistentGameData::FromJson(text)) << text;
    }
}

TEST_F(ProgressFileTest, ADamagedFileIsRepairedFromItsBackup) {
    Launch();
    EXPECT_FALSE(Files::Exists(DataFile("Progress.json.bak")));
    for (const char* damage : {"", " \n", "{\"Version\":"}) {
        SaveJackpot(1.0);
        SaveJackpot(2.0);
        Files::WriteFlushed(DataFile("Progress.json"), damage);
        EXPECT_EQ(JackpotAfterACrash(), 1.0);
        EXPECT_EQ(Files::ReadText(DataFile("Progress.json")), Files::ReadText(DataFile("Progress.json.bak")));
    }
}

TEST_F(ProgressFileTest, DeletingTheFileStartsAfreshDespiteTheBackup) {
    Launch();
    SaveJackpot(1.0);
    SaveJackpot(2.0);
    Files::Delete(DataFile("Progress.json"));
    EXPECT_EQ(JackpotAfterACrash(), 100.0);
    EXPECT_EQ(Utils::JsonSafeIO::Load<PersistentGameData>(DataFile("Progress.json"))->SlotJackpot, 1.0);
    EXPECT_THROW(Utils::JsonSafeIO::Load<PersistentGameData>(""), std::invalid_argument);
}

TEST_F(ProgressFileTest, AFullDiskLeavesThePreviousProgressOnDesktopsAndPhones) {
    for (const auto launch : {&Launch, &LaunchPhone}) {
        launch("");
        SaveJackpot(1.0);
        {
            const FullDisk full;
            SaveJackpot(2.0);
        }
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Could not save "), testing::_));
        EXPECT_EQ(JackpotAfterACrash(), 1.0);
        EXPECT_FALSE(Files::Exists(DataFile("Progress.json.tmp")));
        Quit();
    }
}

}  // namespace
}  // namespace Platforms
