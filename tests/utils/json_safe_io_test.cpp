/*
 * Checks how JsonSafeIO keeps a record on disk together with a ".bak" copy of the former one. The
 * small Tally type supplies the ToJson and FromJson that the templates call, and its count tells
 * which save a file came from. The tests damage files directly through Files, then look at what
 * loading returns and at what it leaves on disk.
 */
#include "utils/json_safe_io.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace {

using Engine::Files;
using Utils::JsonSafeIO;

struct Tally {
    int Count = 0;

    std::string ToJson(bool prettyPrint) const {
        return (prettyPrint ? "{\n  \"Count\": " : "{\"Count\":") + std::to_string(Count) + "}";
    }
    static std::optional<Tally> FromJson(std::string_view text) {
        Tally tally;
        char end = 0;
        // A result of 2 means that both the number and a character after it were read, so a text
        // cut off after the colon fails. Blanks in the format match any run of white space, even
        // none, which lets compact and pretty text both pass.
        const bool whole = std::sscanf(std::string(text).c_str(), " { \"Count\" : %d %c", &tally.Count, &end) == 2;
        return whole && end == '}' ? std::optional(tally) : std::nullopt;
    }
};

class JsonSafeIOTest : public EngineTest {
protected:
    static Files::Path File(const char* suffix = "") {
        // The += operator appends without a separator, so ".bak" gives "Tally.json.bak" in the
        // same folder.
        return Files::Path(ScratchFolder() / "not" / "yet" / "Tally.json") += suffix;
    }
    // An unreadable file counts as -1, which no save here uses.
    static int CountIn(const char* suffix) { return JsonSafeIO::Load<Tally>(File(suffix)).value_or(Tally{-1}).Count; }
};

TEST_F(JsonSafeIOTest, TheFirstSaveMakesItsFolderAndTheNextKeepsTheFormerRecord) {
    JsonSafeIO::Save(File(), Tally{1}, false);
    EXPECT_FALSE(Files::Exists(File(".bak")));
    JsonSafeIO::Save(File(), Tally{2}, true);
    EXPECT_EQ(CountIn(""), 2);
    EXPECT_EQ(CountIn(".bak"), 1);
    EXPECT_FALSE(Files::Exists(File(".tmp")));
}

TEST_F(JsonSafeIOTest, AMissingOrUnreadableFileIsRepairedFromTheBackup) {
    for (const char* damage : {"missing", "", " \n\t", "{\"Count\":"}) {
        // Two saves per round put 2 into the file and 1 into the backup again, because the round
        // before left both at 1.
        JsonSafeIO::Save(File(), Tally{1}, false);
        JsonSafeIO::Save(File(), Tally{2}, false);
        damage == std::string_view("missing") ? Files::Delete(File()) : Files::WriteFlushed(File(), damage);
        EXPECT_EQ(JsonSafeIO::TryLoad<Tally>(File())->Count, 1) << damage;
        EXPECT_EQ(Files::ReadText(File()), Files::ReadText(File(".bak"))) << damage;
    }
    // With both files unreadable there is nothing to repair from, so Load returns the given
    // fallback and TryLoad returns nothing.
    Files::WriteFlushed(File(".bak"), " ");
    Files::WriteFlushed(File(), "[]");
    EXPECT_EQ(JsonSafeIO::Load(File(), std::optional(Tally{7}))->Count, 7);
    EXPECT_FALSE(JsonSafeIO::TryLoad<Tally>(File()));
}

TEST_F(JsonSafeIOTest, AnEmptyPathIsRefusedButTryingToLoadItIsNoError) {
    const auto refused = [](const auto& call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(refused([] { JsonSafeIO::Save("", Tally{}, false); }), "Path is null/empty.");
    EXPECT_EQ(refused([] { (void)JsonSafeIO::Load<Tally>(""); }), "Path is null/empty.");
    EXPECT_FALSE(JsonSafeIO::TryLoad<Tally>(""));
}

// A missing file reads as a new player, whatever its backup holds, so not even a moment without one is allowed.
TEST_F(JsonSafeIOTest, TheFileIsThereAtEveryMomentOfASave) {
    // A file must exist before the watcher starts, or the time before the first save would count
    // as an absence.
    JsonSafeIO::Save(File(), Tally{0}, false);
    std::atomic<bool> saving = true;
    std::atomic<int> absences = 0;
    std::thread watcher([&saving, &absences, file = File()] {
        while (saving) {
            absences += Files::Exists(file) ? 0 : 1;
        }
    });
    for (int count = 1; count <= 200; ++count) {
        JsonSafeIO::Save(File(), Tally{count}, false);
    }
    // The watcher loops until this flag drops, so joining first would wait forever.
    saving = false;
    watcher.join();
    EXPECT_EQ(absences, 0);
    EXPECT_EQ(CountIn(""), 200);
}

}  // namespace
