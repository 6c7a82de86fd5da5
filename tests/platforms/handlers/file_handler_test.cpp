/*
 * Saves, deletes and sets aside runs through the platform handler and then looks at the files left
 * behind. A failed or damaged save must not cost the player an older one.
 */
#include "platforms/handlers/file_handler.h"

#include "engine/core/files.h"
#include "support/full_disk.h"
#include "support/run_test.h"

namespace Platforms {
namespace {

using Engine::Files;
using FileHandlerTest = RunTest;

TEST_F(FileHandlerTest, AFullDiskIsReportedAndLeavesThePreviousRun) {
    PlatformHandler& handler = *Runtime::PlatformHandler;
    TheRun().Seed = 1;
    handler.SaveGame(2, TheRun());
    TheRun().Seed = 2;
    {
        // The disk counts as full only until the end of this block, so the load below works
        // normally.
        const FullDisk full;
        EXPECT_THROW(handler.SaveGame(2, TheRun()), std::filesystem::filesystem_error);
    }
    Gameplay::GameData loaded;
    handler.LoadGame(2, loaded);
    EXPECT_EQ(loaded.Seed, 1);

    handler.DeleteSave(2);
    // Deleting a missing save is no error.
    handler.DeleteSave(2);
    // The failed write must not have left a partial file behind either.
    EXPECT_TRUE(std::filesystem::is_empty(DataFile("Saves")));
    EXPECT_THROW(handler.LoadGame(2, loaded), std::filesystem::filesystem_error);
}

TEST_F(FileHandlerTest, ADamagedSaveSetAsideDoesNotReplaceAnEarlierOne) {
    // The second damaged save gets a number after its name, so the first copy stays as it was.
    for (const char* damage : {"first", "second"}) {
        Files::Replace(DataFile("Saves/Slot_1.save"), damage);
        Runtime::PlatformHandler->SetDamagedSaveAside(1);
        EXPECT_FALSE(Runtime::PlatformHandler->HasSave(1));
    }
    EXPECT_EQ(Files::ReadText(DataFile("Saves/Slot_1.save.damaged")), "first");
    EXPECT_EQ(Files::ReadText(DataFile("Saves/Slot_1.save.damaged2")), "second");
}

}  // namespace
}  // namespace Platforms
