#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "platforms/achievements/achievement.h"

namespace Engine {
class TextField;
}

namespace Gameplay {
class GameData;
}

namespace Platforms {

class PersistentGameData;
struct SettingsData;

/// Everything the game needs from the machine it runs on. A platform overrides what it offers; for the rest the
/// answer is "nothing" or "no".
class PlatformHandler {
public:
    Engine::Event<int> OnSaveSlotRemotelyUpdated;

    virtual ~PlatformHandler() = default;

    virtual void Init() {}
    virtual void Release() {}
    virtual void OnStart() {}
    virtual void Update() {}

    /// Failures with settings and progress are logged, never thrown; a failed load gives nothing.
    virtual std::optional<SettingsData> LoadSettings();
    virtual void SaveSettings(const SettingsData& /*activeSettings*/) {}
    virtual std::optional<PersistentGameData> LoadProgress();
    virtual void SaveProgress(const PersistentGameData& /*data*/) {}

    /// Throws when the slot is empty or its file is damaged.
    virtual void LoadGame(int /*saveSlot*/, Gameplay::GameData& /*game*/) {}
    /// Throws when the file cannot be written, and then leaves the previous save as it was.
    virtual void SaveGame(int /*saveSlot*/, Gameplay::GameData& /*game*/) {}
    virtual bool HasSave(int /*saveSlot*/) { return false; }
    /// In universal time.
    virtual Engine::DateTime GetLastModifiedTime(int /*saveSlot*/) { return {}; }
    /// A failure is logged, never thrown; `HasSave` tells whether it worked.
    virtual void DeleteSave(int /*saveSlot*/) {}
    /// Frees the slot of a save that does not load, but keeps the file under another name.
    virtual void SetDamagedSaveAside(int /*saveSlot*/) {}

    virtual bool RunsOnSteamdeck() { return false; }
    virtual bool IsGamepadTextInputOpen() { return false; }
    /// True when an on-screen keyboard was shown.
    virtual bool ShowGamepadTextInput(Engine::TextField* /*field*/, const std::string& /*description*/,
                                      bool /*clearTextInField*/) {
        return false;
    }
    /// True when it was reported to the platform's game service.
    virtual bool UnlockAchievement(EAchievement /*achievement*/) { return false; }
    virtual void OnCharacterSelectionChanged() {}
    virtual bool IsPlayerFollowingSteamGroup(uint64_t /*steamGroupID*/) { return false; }
    virtual void SetStatusMessage(int /*mapDataFloor*/, const std::string& /*fighterName*/) {}
    virtual bool IsDownloadingFromCloud() { return false; }

    /// Unlocks every skin that otherwise needs a code.
    static void UnlockAllSkins();
};

/// For a platform that the game does not know: it stores nothing.
class EmptyHandler final : public PlatformHandler {
public:
    std::optional<SettingsData> LoadSettings() override;
};

}  // namespace Platforms
