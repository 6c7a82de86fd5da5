/*
 * Builds the list of screen sizes to choose from and the text for one of them. The list starts
 * with the size in the settings, takes in those the screen offers, and is sorted by width and then
 * by height.
 */
#include "ui/view/game_resolution.h"

#include <algorithm>

#include <fmt/format.h>

#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"

namespace UI {

GameResolution GameResolution::CurrentResolution() {
    return GameResolution(Engine::Screen::CurrentResolution());
}

std::vector<GameResolution> GameResolution::GetAllResolutions() {
    std::vector<GameResolution> resolutions;
    const Platforms::SettingsData& settings = Platforms::Runtime::Settings->ActiveSettings;
    if (settings.ScreenWidth > 0 && settings.ScreenHeight > 0) {
        resolutions.emplace_back(Engine::Resolution{.Width = settings.ScreenWidth, .Height = settings.ScreenHeight});
    }
    for (const Engine::Resolution& offered : Engine::Screen::Resolutions()) {
        // Equality looks at width and height alone, so one size offered at two refresh rates gives
        // one entry, which keeps the `Source` that came first.
        if (std::ranges::count(resolutions, GameResolution(offered)) == 0) {
            resolutions.emplace_back(offered);
        }
    }
    std::ranges::sort(resolutions);
    return resolutions;
}

std::string GameResolution::ToString() const {
    return fmt::format("{} x {}", Width, Height);
}

}  // namespace UI
