#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/reflect.h"
#include "mobile/tutorial/tutorial_state.h"

namespace Platforms {

// Settings.json stores the numbers of these enumerations.
enum class GameSpeed { Normal = 0, Fast = 1, Ultra = 2 };
enum class OnOff { Off = 0, On = 1 };
enum class ControllerAccept { XBoxStyle = 0, NintendoStyle = 1 };
enum class ClawTouchInput { Tap = 0, DoubleTap = 1, Button = 2 };
enum class QualitySetting { High = 0, Normal = 1, Low = 2, VeryLow = 3 };

/// The player's options: the record behind Settings.json.
struct SettingsData {
    REFLECT_STRUCT(SettingsData);

    static constexpr int CurrentVersion = 1;

    int Version = 0;
    GameSpeed Speed = GameSpeed::Normal;
    OnOff ShowMouseInputs = OnOff::Off;  ///< The on-screen buttons of the machine and the map.
    OnOff ShowKeyboardHotkeys = OnOff::Off;
    OnOff VSyncEnabled = OnOff::On;
    OnOff SkipIntroVideo = OnOff::Off;
    int ScreenWidth = 0;  ///< 0 until the player chooses a resolution.
    int ScreenHeight = 0;
    float MusicVolume = 0.5f;  ///< The volumes run from 0 to 1.
    float SFXVolume = 0.5f;
    float UIVolume = 0.5f;
    float ScrollSpeed = 3.0f;
    std::string LanguageCode;  ///< Empty takes the current language.
    int FullscreenMode = 0;    ///< An `Engine::EWindowMode`.
    bool TouchInput = false;
    bool GamepadOnly = false;             ///< No screen changes it; only a stored file does.
    bool ShowResolutionSettings = false;  ///< Always taken from the platform's defaults.
    Platforms::ControllerAccept ControllerAccept = Platforms::ControllerAccept::XBoxStyle;
    std::vector<Mobile::TutorialState> CompletedTutorialStates;
    Platforms::ClawTouchInput ClawTouchInput = Platforms::ClawTouchInput::Tap;
    QualitySetting MobileScreenScale = QualitySetting::Normal;
    int FpsSetting = 60;  ///< The phone's frame rate, and the divisor of the game speed; never below 1.

    /// Everything but `Version` and `GamepadOnly`.
    SettingsData Copy() const;

    std::string ToJson() const;
    /// Members that the text lacks keep their value from `defaults`. Throws when it is not a settings record.
    static SettingsData FromJson(std::string_view json, const SettingsData& defaults);
};

}  // namespace Platforms
