/*
 * Gives the base class's empty answers to loading, and unlocks the skins that need a code in the
 * global progress.
 */
#include "platforms/handlers/platform_handler.h"

#include "gameplay/fighters/skin_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/settings_data.h"

namespace Platforms {

std::optional<SettingsData> PlatformHandler::LoadSettings() {
    return std::nullopt;
}

std::optional<PersistentGameData> PlatformHandler::LoadProgress() {
    return std::nullopt;
}

void PlatformHandler::UnlockAllSkins() {
    for (const Gameplay::SkinSetting* skin : Runtime::Configuration->Skins) {
        if (skin->RequiresCode) {
            Runtime::Progress->ProgressData.UnlockItem(skin);
        }
    }
    // One save after the loop covers all the skins unlocked in it.
    Runtime::Progress->SaveProgress();
}

std::optional<SettingsData> EmptyHandler::LoadSettings() {
    // Default settings rather than nothing, so the caller sees a load that succeeded.
    return SettingsData();
}

}  // namespace Platforms
