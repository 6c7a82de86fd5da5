#include "platforms/handlers/file_handler.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "gameplay/run/game_data.h"
#include "platforms/persistency/persistent_game_data.h"
#include "platforms/settings/settings_data.h"
#include "utils/binary_stream.h"

namespace Platforms {
namespace {

using Engine::Files;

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

void SaveOrLog(const Files::Path& file, const auto& write) {
    try {
        write(file);
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not save {}", file.string());
        Engine::Log::Error("{}", error.what());
    }
}

}  // namespace

std::filesystem::path FileHandler::SaveLocation() {
    return Engine::Application::DataFolder() / "Saves";
}

std::filesystem::path FileHandler::GetSavePath(int slot) {
    return SaveLocation() / fmt::format("Slot_{}.save", slot);
}

void FileHandler::Init() {
    SaveOrLog(SaveLocation(), [](const Files::Path& folder) { std::filesystem::create_directories(folder); });
}

std::optional<SettingsData> FileHandler::LoadSettings() {
    return LoadOrLog<SettingsData>(SettingsFileName, [this](const Files::Path& file) {
        return SettingsData::FromJson(Files::ReadText(file), UnmentionedSettings());
    });
}

void FileHandler::SaveSettings(const SettingsData& activeSettings) {
    SaveOrLog(Engine::Application::DataFolder() / SettingsFileName,
              [&](const Files::Path& file) { Files::Replace(file, activeSettings.ToJson()); });
}

std::optional<PersistentGameData> FileHandler::LoadProgress() {
    return LoadOrLog<PersistentGameData>(ProgressFileName,
                                         [this](const Files::Path& file) { return ReadProgress(file); });
}

void FileHandler::SaveProgress(const PersistentGameData& data) {
    SaveOrLog(Engine::Application::DataFolder() / ProgressFileName,
              [&](const Files::Path& file) { WriteProgress(file, data); });
}

void FileHandler::LoadGame(int saveSlot, Gameplay::GameData& game) {
    LoadGame(saveSlot, game, true);
}

void FileHandler::LoadGame(int saveSlot, Gameplay::GameData& game, bool asActiveRun) {
    const std::vector<uint8_t> bytes = Files::ReadBytes(GetSavePath(saveSlot));
    Utils::BinaryReader reader(bytes);
    game.Load(reader, asActiveRun);
}

void FileHandler::SaveGame(int saveSlot, Gameplay::GameData& game) {
    Files::Replace(GetSavePath(saveSlot), game.ToByteArray());
}

bool FileHandler::HasSave(int saveSlot) {
    return saveSlot >= 0 && Files::Exists(GetSavePath(saveSlot));
}

void FileHandler::DeleteSave(int saveSlot) {
    try {
        Files::Delete(GetSavePath(saveSlot));
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not delete the run in slot {}: {}", saveSlot, error.what());
    }
}

void FileHandler::SetDamagedSaveAside(int saveSlot) {
    const Files::Path save = GetSavePath(saveSlot);
    Files::Path aside = save.string() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", save.string(), number);
    }
    SaveOrLog(aside, [&](const Files::Path& file) { Files::Rename(save, file); });
}

}  // namespace Platforms
