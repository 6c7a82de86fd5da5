/*
 * Loads the player's options and puts them into effect on language, fonts, window, frame rate,
 * sound and controller buttons. ActiveSettings is the shared state: it starts as the platform's
 * defaults, is replaced by stored options if there are any, and is then applied. Applying also
 * writes to it, so saving comes after that. The configuration and the platform handler must exist
 * before Init is called.
 */
#include "platforms/settings/platform_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/localization.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/screen.h"
#include "engine/text/font.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/input/input_map.h"
#include "platforms/runtime.h"
#include "platforms/settings/default_settings.h"
#include "utils/extension_methods.h"

namespace Platforms {
namespace {

using Engine::Screen;

constexpr int kHandheldWidth = 1280;
constexpr int kHandheldHeight = 800;
constexpr int kDesktopFrameRate = 120;

void SetVolume(std::string_view parameter, float volume) {
    Runtime::Configuration->MainMixer->SetVolume(parameter, Utils::ExtensionMethods::PercentageToDecibel(volume));
}

void ApplyFontFallbacks(std::string_view languageCode) {
    for (const FontOrder* order : {&Runtime::Configuration->BoldFontOrder, &Runtime::Configuration->RegularFontOrder}) {
        // An order without a main font has nothing to attach fallbacks to and is skipped.
        if (order->MainFont) {
            order->MainFont->OverrideFallbacks(order->FallbacksFor(languageCode));
        }
    }
}

void ApplyQuality(QualitySetting quality) {
    // Quality levels count from zero at Normal, so the setting one place after it gives level 1. A
    // value outside the range leaves the current level as it is.
    if (quality >= QualitySetting::Normal && quality <= QualitySetting::VeryLow) {
        Screen::SetQualityLevel(static_cast<int>(quality) - static_cast<int>(QualitySetting::Normal));
    }
}

}  // namespace

void PlatformSettings::Init() {
    // The defaults go first because LoadSettings falls back on them. Saving goes last so that the
    // language code filled in by ApplySettings is stored too.
    AssignDefaultSettings();
    LoadSettings();
    ApplySettings();
    SaveSettings();
}

void PlatformSettings::AssignDefaultSettings() {
    const auto& candidates = Runtime::Configuration->DefaultSettings;
    const auto entry = std::ranges::find_if(candidates, [](const Platforms::DefaultSettings* candidate) {
        // The order of the arguments matters: an arcade iPhone accepts an entry for IPhonePlayer,
        // but a plain iPhone does not accept an arcade entry. The first match wins, so an arcade
        // entry has to stand before the general one to be chosen.
        return EPlatformExtensions::Is(Runtime::CurrentPlatform, candidate->Platform);
    });
    if (entry == candidates.end()) {
        throw std::runtime_error("The configuration has no default settings for this platform");
    }
    DefaultSettings = *entry;
    // The player's changes go into a copy, because ApplySettings reads the asset's own values
    // again later.
    ActiveSettings = DefaultSettings->Settings.Copy();
    if (Runtime::PlatformHandler->RunsOnSteamdeck()) {
        ActiveSettings.ScreenWidth = kHandheldWidth;
        ActiveSettings.ScreenHeight = kHandheldHeight;
    }
    ActiveSettings.Version = SettingsData::CurrentVersion;
}

void PlatformSettings::LoadSettings() {
    // Stored options replace the whole object and are not merged field by field. The handheld
    // resolution set above therefore counts only when nothing has been stored.
    ActiveSettings = Runtime::PlatformHandler->LoadSettings().value_or(ActiveSettings);
}

void PlatformSettings::SaveSettings() const {
    Runtime::PlatformHandler->SaveSettings(ActiveSettings);
}

void PlatformSettings::ApplySettings() {
    // Must precede the fonts, since it may fill in the language code by which they are chosen.
    ApplyLanguage();
    ApplyFontFallbacks(ActiveSettings.LanguageCode);
    // Taken from the platform's defaults whatever was stored, and set before ApplyWindow, which
    // reads it.
    ActiveSettings.ShowResolutionSettings = DefaultSettings->Settings.ShowResolutionSettings;
    ApplyWindow();
    Screen::SetVerticalSync(ActiveSettings.VSyncEnabled == OnOff::On);
    ApplyQuality(ActiveSettings.MobileScreenScale);
    const bool isPhone = EPlatformExtensions::IsPhone(Runtime::CurrentPlatform);
    // The player's frame rate counts on phones only; elsewhere the target is 120.
    Screen::SetTargetFrameRate(isPhone ? ActiveSettings.FpsSetting : kDesktopFrameRate);
    ApplySoundSettings();
    ApplyControllerOverrides();
}

void PlatformSettings::ApplyLanguage() {
    const std::string current = Engine::Localization::CurrentLanguageCode();
    if (ActiveSettings.LanguageCode == current) {
        return;
    }
    // With no language chosen yet, the one already running is adopted. Listeners are told in this
    // case as well.
    if (ActiveSettings.LanguageCode.empty()) {
        ActiveSettings.LanguageCode = current;
    } else {
        Engine::Localization::SetLanguage(ActiveSettings.LanguageCode);
    }
    OnLanguageChange.Raise();
}

void PlatformSettings::ApplyWindow() {
    // The stored mode is clamped to the nearest valid one, so a value out of range cannot reach
    // the screen.
    const auto mode = std::clamp(static_cast<Engine::EWindowMode>(ActiveSettings.FullscreenMode),
                                 Engine::EWindowMode::ExclusiveFullScreen, Engine::EWindowMode::Windowed);
    const std::pair chosen(ActiveSettings.ScreenWidth, ActiveSettings.ScreenHeight);
    const bool hasChoice = ActiveSettings.ShowResolutionSettings && chosen.first > 0 && chosen.second > 0;
    // Only a new choice resizes, so that a window the player has dragged does not snap back at every other option.
    if (mode != Screen::WindowMode() || (hasChoice && chosen != _appliedResolution)) {
        // After 1920 by 1080 has been applied, dragging the window to 1000 by 700 leaves
        // _appliedResolution unchanged, so a new volume does not resize it. A change of mode does
        // go back to 1920 by 1080. Without a usable choice, a change of mode keeps the current
        // size. The pair starts at zero, so the first usable choice is applied.
        _appliedResolution = hasChoice ? chosen : std::pair(Screen::Width(), Screen::Height());
        Screen::SetResolution(_appliedResolution.first, _appliedResolution.second, mode);
    }
}

void PlatformSettings::ApplySoundSettings(bool forced) const {
    SetVolume("MusicVolume", ActiveSettings.MusicVolume);
    if (forced || !Gameplay::Game::Instance || Gameplay::Game::Instance->IsPaused) {
        SetVolume("SFXVolume", ActiveSettings.SFXVolume);
        SetVolume("UIVolume", ActiveSettings.UIVolume);
    }
}

void PlatformSettings::ApplyControllerOverrides() const {
    // Any other value leaves the rule sets as they are.
    if (ActiveSettings.ControllerAccept == ControllerAccept::NintendoStyle) {
        ControllerAcceptUtility::AddSwapRuleSet();
    } else if (ActiveSettings.ControllerAccept == ControllerAccept::XBoxStyle) {
        ControllerAcceptUtility::ClearRuleSets();
    }
}

}  // namespace Platforms
