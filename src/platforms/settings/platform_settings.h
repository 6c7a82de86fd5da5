#pragma once

#include <utility>

#include "engine/core/event.h"
#include "platforms/settings/settings_data.h"

namespace Platforms {

class DefaultSettings;

/// Holds the player's options for the life of the process, and puts them into effect.
class PlatformSettings {
public:
    static inline Engine::Event<> OnLanguageChange;

    SettingsData ActiveSettings;
    const Platforms::DefaultSettings* DefaultSettings = nullptr;

    void Init();
    void AssignDefaultSettings();
    void LoadSettings();
    void SaveSettings() const;

    void ApplySettings();
    /// While a run is being played it sets the effects' volume itself, so then only `forced` touches more than music.
    void ApplySoundSettings(bool forced = false) const;
    void ApplyControllerOverrides() const;

private:
    void ApplyLanguage();
    void ApplyWindow();

    std::pair<int, int> _appliedResolution;
};

}  // namespace Platforms
