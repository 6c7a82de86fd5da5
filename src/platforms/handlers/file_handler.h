#pragma once

#include <filesystem>

#include "platforms/handlers/platform_handler.h"

namespace Platforms {

/// What desktops and phones have in common: settings, progress and run saves as files in the data folder.
class FileHandler : public PlatformHandler {
public:
    static constexpr const char* SettingsFileName = "Settings.json";
    static constexpr const char* ProgressFileName = "Progress.json";

    static std::filesystem::path SaveLocation();
    static std::filesystem::path GetSavePath(int slot);

    void Init() override;
    std::optional<SettingsData> LoadSettings() override;
    void SaveSettings(const SettingsData& activeSettings) override;
    std::optional<PersistentGameData> LoadProgress() override;
    void SaveProgress(const PersistentGameData& data) override;

    void LoadGame(int saveSlot, Gameplay::GameData& game) override;
    virtual void LoadGame(int saveSlot, Gameplay::GameData& game, bool asActiveRun);
    void SaveGame(int saveSlot, Gameplay::GameData& game) override;
    bool HasSave(int saveSlot) override;
    void DeleteSave(int saveSlot) override;
    void SetDamagedSaveAside(int saveSlot) override;

protected:
    /// The values of the settings that the file does not mention.
    virtual SettingsData UnmentionedSettings() const = 0;
    virtual std::optional<PersistentGameData> ReadProgress(const std::filesystem::path& file) const = 0;
    virtual void WriteProgress(const std::filesystem::path& file, const PersistentGameData& data) const = 0;
    /// The backup that `WriteProgress` keeps of the previous record, or empty where it keeps none.
    virtual std::filesystem::path ProgressBackup(const std::filesystem::path& /*file*/) const { return {}; }

private:
    /// Called when start-up found no record it could use, before the fresh one is saved over what lies there.
    void KeepUnreadProgress(const std::filesystem::path& file) const;
};

}  // namespace Platforms
