/*
 * Keeps settings, progress and runs as files in the data folder. Settings and progress go through
 * LoadOrLog and SaveOrLog, which turn exceptions into log entries, while loading and saving a run
 * let them reach the caller. Subclasses decide how the progress record is read, written and backed
 * up. When no progress could be loaded, LoadProgress first puts aside what is on disk, so that the
 * fresh record does not overwrite it. Init creates the folder for the runs and so comes before the
 * first save of one.
 */
#include "platforms/handlers/file_handler.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "gameplay/run/game_data.h"
#include "platforms/persistency/persistent_game_data.h"
#include "platforms/settings/settings_data.h"
#include "utils/binary_stream.h"
#include "utils/json_safe_io.h"

namespace Platforms {
namespace {

using Engine::Files;

// Gives an empty result both for a missing file and for one that fails to load, and logs only the
// latter. A caller that must tell them apart has to look for the file itself, as
// KeepUnreadProgress does.
template <typename Record>
std::optional<Record> LoadOrLog(const char* fileName, const auto& read) {
    const Files::Path file = Engine::Application::DataFolder() / fileName;
    try {
        return Files::Exists(file) ? std::optional<Record>(read(file)) : std::nullopt;
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not load {}", file.string());
        Engine::Log::Error("{}", error.what());
        return std::nullopt;
    }
}

// The caller is not told of a failure, which shows in the log alone. Steps in `write` after the
// one that threw are skipped.
void SaveOrLog(const Files::Path& file, const auto& write) {
    try {
        write(file);
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not save {}", file.string());
        Engine::Log::Error("{}", error.what());
    }
}

/// Copies kept aside are named `file` + `suffix`, then `suffix` + "2", "3"..., so that no earlier one is replaced.
Files::Path KeptName(const Files::Path& file, std::string_view suffix, int number) {
    return fmt::format("{}{}{}", file.string(), suffix, number < 2 ? "" : std::to_string(number));
}

// Counts up to the first name not in use: if Progress.json.damaged exists, the result is
// Progress.json.damaged2.
Files::Path FreeKeptName(const Files::Path& file, std::string_view suffix) {
    int number = 1;
    while (Files::Exists(KeptName(file, suffix, number))) {
        ++number;
    }
    return KeptName(file, suffix, number);
}

bool IsKeptAlready(const Files::Path& file, std::string_view suffix, std::string_view contents) {
    // Compares whole contents, from the first copy up to the first number that is free.
    for (int number = 1; Files::Exists(KeptName(file, suffix, number)); ++number) {
        if (Files::ReadText(KeptName(file, suffix, number)) == contents) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::filesystem::path FileHandler::SaveLocation() {
    return Engine::Application::DataFolder() / "Saves";
}

std::filesystem::path FileHandler::GetSavePath(int slot) {
    return SaveLocation() / fmt::format("Slot_{}.save", slot);
}

void FileHandler::Init() {
    // Creating a folder that exists already is no error, so this can run at each start.
    SaveOrLog(SaveLocation(), [](const Files::Path& folder) { std::filesystem::create_directories(folder); });
}

std::optional<SettingsData> FileHandler::LoadSettings() {
    return LoadOrLog<SettingsData>(SettingsFileName, [this](const Files::Path& file) {
        // The defaults come from the subclass, so an older file that lacks a setting still loads.
        return SettingsData::FromJson(Files::ReadText(file), UnmentionedSettings());
    });
}

void FileHandler::SaveSettings(const SettingsData& activeSettings) {
    SaveOrLog(Engine::Application::DataFolder() / SettingsFileName,
              [&](const Files::Path& file) { Files::Replace(file, activeSettings.ToJson()); });
}

std::optional<PersistentGameData> FileHandler::LoadProgress() {
    std::optional<PersistentGameData> progress =
        LoadOrLog<PersistentGameData>(ProgressFileName, [this](const Files::Path& file) { return ReadProgress(file); });
    // Also true on a first start, where neither a record nor a backup exists and nothing is kept.
    if (!progress) {
        KeepUnreadProgress(Engine::Application::DataFolder() / ProgressFileName);
    }
    return progress;
}

void FileHandler::KeepUnreadProgress(const Files::Path& file) const {
    if (Files::Exists(file)) {
        // Moved, not copied: the next start finds no file and keeps nothing again.
        const Files::Path aside = FreeKeptName(file, ".damaged");
        // The warning follows the rename, so it is not logged if the rename throws.
        SaveOrLog(aside, [&](const Files::Path& to) {
            Files::Rename(file, to);
            Engine::Log::Warning("{} cannot be read, so the progress starts afresh; the file is kept as {}",
                                 file.string(), to.string());
        });
        return;
    }
    // A missing file starts afresh whatever its backup holds, and the save after next replaces that backup.
    const Files::Path backup = ProgressBackup(file);
    // An empty path means that the subclass keeps no backup. A backup that cannot be read is not
    // worth a copy and is left alone.
    if (backup.empty() || !Utils::JsonSafeIO::TryRead<PersistentGameData>(backup)) {
        return;
    }
    // Copied, not moved, so that the backup still serves the fresh record. A start that ends before the save after
    // next finds the same backup again, which is then kept already.
    const Files::Path aside = FreeKeptName(backup, ".unused");
    SaveOrLog(aside, [&](const Files::Path& to) {
        const std::string contents = Files::ReadText(backup);
        // Without this test, each start that finds the same backup would add another copy:
        // .unused, .unused2, .unused3 and so on.
        if (!IsKeptAlready(backup, ".unused", contents)) {
            Files::Replace(to, contents);
            Engine::Log::Warning("{} is missing, so the progress starts afresh; its backup is kept as {}",
                                 file.string(), to.string());
        }
    });
}

void FileHandler::SaveProgress(const PersistentGameData& data) {
    SaveOrLog(Engine::Application::DataFolder() / ProgressFileName,
              [&](const Files::Path& file) { WriteProgress(file, data); });
}

// Goes through the virtual overload, so a subclass that overrides that one changes both ways of
// loading.
void FileHandler::LoadGame(int saveSlot, Gameplay::GameData& game) {
    LoadGame(saveSlot, game, true);
}

void FileHandler::LoadGame(int saveSlot, Gameplay::GameData& game, bool asActiveRun) {
    // Nothing is caught here, so the caller has to deal with a run that cannot be read, for
    // instance with SetDamagedSaveAside.
    const std::vector<uint8_t> bytes = Files::ReadBytes(GetSavePath(saveSlot));
    Utils::BinaryReader reader(bytes);
    game.Load(reader, asActiveRun);
}

void FileHandler::SaveGame(int saveSlot, Gameplay::GameData& game) {
    Files::Replace(GetSavePath(saveSlot), game.ToByteArray());
}

bool FileHandler::HasSave(int saveSlot) {
    // A negative slot stands for no save and is answered without a look at the disk.
    return saveSlot >= 0 && Files::Exists(GetSavePath(saveSlot));
}

void FileHandler::DeleteSave(int saveSlot) {
    // A failure is logged and not passed on, so the save may still be there afterwards.
    try {
        Files::Delete(GetSavePath(saveSlot));
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not delete the run in slot {}: {}", saveSlot, error.what());
    }
}

void FileHandler::SetDamagedSaveAside(int saveSlot) {
    const Files::Path save = GetSavePath(saveSlot);
    // The rename frees the slot, so HasSave is false for it afterwards, while the damaged file
    // stays beside it under the new name.
    SaveOrLog(FreeKeptName(save, ".damaged"), [&](const Files::Path& file) { Files::Rename(save, file); });
}

}  // namespace Platforms
