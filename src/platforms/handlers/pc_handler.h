#pragma once

#include "platforms/handlers/file_handler.h"

namespace Platforms {

/// Windows, Mac and Linux. The progress is indented and has a backup.
class PCHandler final : public FileHandler {
protected:
    SettingsData UnmentionedSettings() const override;
    std::optional<PersistentGameData> ReadProgress(const std::filesystem::path& file) const override;
    void WriteProgress(const std::filesystem::path& file, const PersistentGameData& data) const override;
    std::filesystem::path ProgressBackup(const std::filesystem::path& file) const override;
};

}  // namespace Platforms
