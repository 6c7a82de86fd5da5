/*
 * Checks how the player's progress record survives on disk. The tests put chosen text or saved
 * values into the data folder, reload it through Runtime::Progress or a full Launch, and then
 * compare the record, the files left behind and the log. The jackpot serves as a marker
 * throughout: 100.0 is what a fresh record holds, so another value tells which file was read. The
 * fixture listens to the engine log for its whole lifetime, so start-up warnings are caught as
 * well.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/app/frame_loop.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/full_disk.h"
#include "support/platform_test.h"
#include "utils/json_safe_io.h"

namespace Platforms {
namespace {

using Engine::Files;

// The round-trip test compares text, so member order, spacing and number format must match what
// ToJson writes. The values are picked to expose lossy conversion: 2147483647 is the largest
// 32-bit int, and the tick count ending in 1 is beyond 2^53, so a detour through double would
// round that last digit away.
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
    // The address of _warnings serves as the subscription key, and the destructor must pass the
    // same one. The callback captures this, so it may not stay subscribed once the fixture is
    // gone.
    ProgressFileTest() {
        Engine::Log::OnMessage().Subscribe(&_warnings, [this](const Engine::LogMessage& message) {
            if (message.Level == Engine::ELogLevel::Warning) {
                _warnings.push_back(message.Text);
            }
        });
    }
    ~ProgressFileTest() override { Engine::Log::OnMessage().Unsubscribe(&_warnings); }

    /// The warnings so far that concern the progress file.
    std::vector<std::string> TakeProgressWarnings() {
        // Emptying the member here means a call reports just what came in since the previous call.
        // Warnings about other files are dropped for good, not kept for later.
        std::vector<std::string> warnings = std::exchange(_warnings, {});
        std::erase_if(warnings, [](const std::string& text) {
            // This is a substring match, so warnings naming Progress.json.bak or
            // Progress.json.damaged pass too, since their paths begin with the same text.
            return text.find(DataFile("Progress.json").string()) == std::string::npos;
        });
        return warnings;
    }

    // A missing file yields a readable text instead of an error, so a failed comparison shows that
    // the file was absent.
    static std::string TextOf(const char* name) {
        return Files::Exists(DataFile(name)) ? Files::ReadText(DataFile(name)) : "no such file";
    }

    /// The names in the data folder that begin with "Progress", sorted.
    static std::vector<std::string> ProgressFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Engine::Application::DataFolder())) {
            if (entry.path().filename().string().starts_with("Progress")) {
                names.push_back(entry.path().filename().string());
            }
        }
        // Directory iteration has no guaranteed order, so the names are sorted before they are
        // compared with fixed lists. Expected lists must therefore be in sorted order too.
        std::ranges::sort(names);
        return names;
    }

    // Changes the live record and saves it at once. Two calls in a row leave the second value in
    // the main file and the first one in the backup, which several tests build on.
    static void SaveJackpot(double jackpot) {
        Progress().SlotJackpot = jackpot;
        Runtime::Progress->SaveProgress();
    }

    // Reloads without a Quit before it, so the value returned comes from what is on disk and not
    // from the record in memory.
    static double JackpotAfterACrash() {
        Runtime::Progress->LoadProgress();
        return Progress().SlotJackpot;
    }

private:
    std::vector<std::string> _warnings;
};

TEST_F(ProgressFileTest, ARecordIsWrittenBackExactly) {
    EXPECT_EQ(PersistentGameData::FromJson(kFullRecord)->ToJson(), kFullRecord);
}

TEST_F(ProgressFileTest, MissingMembersAreFineButWrongOnesAreNot) {
    // No bytes at all give an empty result without a throw, whereas the blank text in the loop
    // below does throw.
    EXPECT_FALSE(PersistentGameData::FromByteArray({}));
    // An unknown member is skipped and a null NewsData is accepted, while Version is still read.
    EXPECT_EQ(PersistentGameData::FromJson(R"({"New":1,"NewsData":null,"Version":1})")->Version, 1);
    // The last text holds 2147483648, one more than a 32-bit int can take; it must be refused and
    // not wrap round to a negative version.
    for (const char* text : {" ", "null", "[]", "{", R"({"FloorRecords":{}})", R"({"Version":2147483648})"}) {
        EXPECT_ANY_THROW(PersistentGameData::FromJson(text)) << text;
    }
}

TEST_F(ProgressFileTest, ADamagedFileIsRepairedFromItsBackup) {
    Launch();
    // The first start has no earlier save to keep, so no backup exists yet.
    EXPECT_FALSE(Files::Exists(DataFile("Progress.json.bak")));
    for (const char* damage : {"", " \n", "{\"Version\":"}) {
        // After these two saves the main file holds 2.0 and the backup 1.0. Reading 1.0 after the
        // damage proves that the backup was used, as a fresh record would give 100.0.
        SaveJackpot(1.0);
        SaveJackpot(2.0);
        Files::WriteFlushed(DataFile("Progress.json"), damage);
        EXPECT_EQ(JackpotAfterACrash(), 1.0);
        // The repair also rewrites the main file, byte for byte like the backup, so the next pass
        // starts from a sound pair.
        EXPECT_EQ(Files::ReadText(DataFile("Progress.json")), Files::ReadText(DataFile("Progress.json.bak")));
    }
}

TEST_F(ProgressFileTest, DeletingTheFileStartsAfreshDespiteTheBackup) {
    Launch();
    SaveJackpot(1.0);
    SaveJackpot(2.0);
    // Here the main file is missing, not damaged. The backup still holds 1.0, yet the reload must
    // give the fresh 100.0.
    Files::Delete(DataFile("Progress.json"));
    EXPECT_EQ(JackpotAfterACrash(), 100.0);
    // JsonSafeIO on the same path still falls back to the backup, so ignoring it is a decision of
    // the progress loading above that layer.
    EXPECT_EQ(Utils::JsonSafeIO::Load<PersistentGameData>(DataFile("Progress.json"))->SlotJackpot, 1.0);
    EXPECT_THROW(Utils::JsonSafeIO::Load<PersistentGameData>(""), std::invalid_argument);
}

TEST_F(ProgressFileTest, AFullDiskLeavesThePreviousProgressOnDesktopsAndPhones) {
    // The launch functions are called through pointers, which carry no default arguments, so the
    // argument has to be spelled out.
    for (const auto launch : {&Launch, &LaunchPhone}) {
        launch("");
        SaveJackpot(1.0);
        {
            // The inner block confines the full disk to this one save; the checks below run after
            // it has been lifted.
            const FullDisk full;
            SaveJackpot(2.0);
        }
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Could not save "), testing::_));
        EXPECT_EQ(JackpotAfterACrash(), 1.0);
        // A failed save must also clear away its temporary file.
        EXPECT_FALSE(Files::Exists(DataFile("Progress.json.tmp")));
        Quit();
    }
}

// Whatever start-up cannot use is kept beside the fresh record before a save replaces it, and the log names the copy.
TEST_F(ProgressFileTest, ProgressThatStartUpCannotUseIsKeptAsideAndTheLogSaysWhere) {
    // The first text breaks off after the colon and cannot be parsed. The other two differ in
    // value, so the jackpot shows whether the main file (5), the backup (7) or a fresh record
    // (100) was used.
    constexpr const char* kDamaged = R"({"SlotJackpot":)";
    constexpr const char* kFive = R"({"SlotJackpot":5})";
    constexpr const char* kSeven = R"({"SlotJackpot":7})";
    struct Start {
        bool Phone;
        const char* Main;  ///< Null: no such file.
        const char* Backup;
        double Jackpot;
        // Listed in sorted order, as ProgressFiles returns them.
        std::vector<std::string> Files;
        // Null means that no warning about the progress file may appear.
        const char* Logged;  ///< The file that the log names, which then holds `LoggedText`.
        const char* LoggedText;
    };
    constexpr const char* kMain = "Progress.json";
    constexpr const char* kBackup = "Progress.json.bak";
    constexpr const char* kAside = "Progress.json.damaged";
    constexpr const char* kUnused = "Progress.json.bak.unused";
    const std::vector<std::string> justMain{kMain};
    const std::vector<std::string> mainAndBackup{kMain, kBackup};
    const std::vector<std::string> mainAndAside{kMain, kAside};
    const std::vector<std::string> allThree{kMain, kBackup, kAside};
    const std::vector<std::string> backupKept{kMain, kBackup, kUnused};
    for (const Start& start : {
             // A damaged main file is set aside when the backup is absent or blank, and is simply
             // repaired when the backup is usable. With no main file a usable backup is not loaded
             // but copied to the unused name, while a blank one is not worth a copy. When both are
             // usable the main file wins, giving 5.0 and not 7.0.
             Start{false, kDamaged, nullptr, 100.0, mainAndAside, kAside, kDamaged},
             Start{false, kDamaged, " ", 100.0, allThree, kAside, kDamaged},
             Start{true, kDamaged, nullptr, 100.0, mainAndAside, kAside, kDamaged},
             Start{false, nullptr, kSeven, 100.0, backupKept, kUnused, kSeven},
             Start{false, kDamaged, kSeven, 7.0, mainAndBackup, kBackup, kSeven},
             Start{false, kFive, kSeven, 5.0, mainAndBackup, nullptr, nullptr},
             Start{false, nullptr, " ", 100.0, mainAndBackup, nullptr, nullptr},
             Start{false, nullptr, nullptr, 100.0, justMain, nullptr, nullptr},
         }) {
        const std::string label = fmt::format("{} {} {}", start.Phone ? "phone" : "desktop",
                                              start.Main ? start.Main : "none", start.Backup ? start.Backup : "none");
        // Wiping the folder keeps the files of one case out of the file list expected by the next.
        std::filesystem::remove_all(Engine::Application::DataFolder());
        if (start.Main) {
            Files::Replace(DataFile(kMain), start.Main);
        }
        if (start.Backup) {
            Files::Replace(DataFile(kBackup), start.Backup);
        }
        // The platform has to be chosen before Launch, because start-up already loads the
        // progress.
        Engine::Application::SetPlatform(start.Phone ? Engine::ERunningPlatform::Android
                                                     : Engine::ERunningPlatform::Linux);
        Launch();
        EXPECT_EQ(Progress().SlotJackpot, start.Jackpot) << label;
        EXPECT_EQ(ProgressFiles(), start.Files) << label;
        if (start.Logged) {
            EXPECT_THAT(TakeProgressWarnings(),
                        testing::ElementsAre(testing::HasSubstr(DataFile(start.Logged).string())))
                << label;
            EXPECT_EQ(TextOf(start.Logged), start.LoggedText) << label;
        } else {
            EXPECT_THAT(TakeProgressWarnings(), testing::IsEmpty()) << label;
        }
        // The phone reads the file directly and says why it could not.
        EXPECT_EQ(TakeErrors().size(), start.Phone ? 2U : 0U) << label;
        Quit();
    }
}

// A crash at every start must neither pile up copies of one backup nor replace a copy kept before.
TEST_F(ProgressFileTest, RepeatedStartsNeitherPileUpNorReplaceKeptCopies) {
    // Quit is left out on purpose: the engine is reset under the running game, as after a crash.
    const auto crashAndStart = [] {
        Engine::ResetEngine();
        Launch();
    };
    // The first two texts are unreadable and need separate copies. The third parses, so it must
    // not add another one.
    for (const char* damage : {"one", "two", R"({"SlotJackpot":6})"}) {
        Files::Replace(DataFile("Progress.json"), damage);
        crashAndStart();
    }
    SaveJackpot(3.0);
    SaveJackpot(4.0);
    // The saves above left 3.0 in the backup. The first of these starts copies it to the unused
    // name; the later ones meet the same situation again and must not add a second copy.
    for (int start = 0; start < 3; ++start) {
        Files::Delete(DataFile("Progress.json"));
        crashAndStart();
    }
    EXPECT_EQ(ProgressFiles(),
              (std::vector<std::string>{"Progress.json", "Progress.json.bak", "Progress.json.bak.unused",
                                        "Progress.json.damaged", "Progress.json.damaged2"}));
    // The older copy keeps its name and content, and the later one gets a number.
    EXPECT_EQ(TextOf("Progress.json.damaged"), "one");
    EXPECT_EQ(TextOf("Progress.json.damaged2"), "two");
    const Files::Path kept = DataFile("Progress.json.bak.unused");
    EXPECT_EQ(Utils::JsonSafeIO::Load(kept, std::optional(PersistentGameData()))->SlotJackpot, 3.0);
}

}  // namespace
}  // namespace Platforms
