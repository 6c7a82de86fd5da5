/*
 * Keeps desktop progress as JSON, names its backup file and takes unmentioned settings from the
 * defaults asset.
 */
#include "platforms/handlers/pc_handler.h"

#include "platforms/persistency/persistent_game_data.h"
#include "platforms/runtime.h"
#include "platforms/settings/default_settings.h"
#include "platforms/settings/platform_settings.h"
#include "utils/json_safe_io.h"

namespace Platforms {

SettingsData PCHandler::UnmentionedSettings() const {
    return Runtime::Settings->DefaultSettings->Settings.Copy();
}

std::optional<PersistentGameData> PCHandler::ReadProgress(const std::filesystem::path& file) const {
    return Utils::JsonSafeIO::Load<PersistentGameData>(file);
}

void PCHandler::WriteProgress(const std::filesystem::path& file, const PersistentGameData& data) const {
    Utils::JsonSafeIO::Save(file, data, true);
}

std::filesystem::path PCHandler::ProgressBackup(const std::filesystem::path& file) const {
    // The suffix follows the whole name, extension included, so `progress.json` becomes
    // `progress.json.bak`. It is added to a copy, leaving `file` unchanged.
    return std::filesystem::path(file) += ".bak";
}

}  // namespace Platforms
