/*
 * Registers the fields of the settings record and copies it; `Version`, `GamepadOnly` and
 * `CompletedTutorialStates` are not in the field list.
 */
#include "platforms/settings/settings_data.h"

#include "engine/assets/fields.h"

namespace Platforms {

FIELDS(SettingsData) {
    FIELD(Speed);
    FIELD(ShowMouseInputs);
    FIELD(ShowKeyboardHotkeys);
    FIELD(VSyncEnabled);
    FIELD(SkipIntroVideo);
    FIELD(ScreenWidth);
    FIELD(ScreenHeight);
    FIELD(MusicVolume);
    FIELD(SFXVolume);
    FIELD(UIVolume);
    FIELD(ScrollSpeed);
    FIELD(LanguageCode);
    FIELD(FullscreenMode);
    FIELD(TouchInput);
    FIELD(ShowResolutionSettings);
    FIELD(ControllerAccept);
    FIELD(ClawTouchInput);
    FIELD(MobileScreenScale);
    FIELD(FpsSetting);
}

SettingsData SettingsData::Copy() const {
    // Starts from the whole record, so a new member is carried over without a change here.
    SettingsData copy = *this;
    copy.Version = 0;
    copy.GamepadOnly = false;
    return copy;
}

}  // namespace Platforms
