/*
 * Fills the option rows from the active settings and carries the player's choices back into them.
 * Init offers each row its values and selects the stored one; ApplySettings reads the selections
 * and has them put into effect, and BackButtonClicked saves. Volumes take a shorter path, since
 * Update copies the sliders into the settings while the menu shows. _oldResolution and
 * _oldLanguage remember what the rows started from, to notice a changed size and to stand in for a
 * missing language selection. Redeeming a code runs as a separate task and changes the player's
 * progress, not the settings.
 */
#include "ui/menus/options/options_menu.h"

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/assets/localization.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/unlocks/item_unlock_settings.h"
#include "gameplay/unlocks/unlock_condition.h"
#include "kest/extensions/string_extensions.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "platforms/settings/platform_settings.h"
#include "platforms/settings/settings_data.h"
#include "ui/menus/options/value_chooser.h"
#include "ui/menus/options/value_slider.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/input_popup.h"
#include "ui/widgets/exposed_button.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

using Engine::EWindowMode;
using Platforms::OnOff;
using Platforms::Runtime;

constexpr float kFlashSpeed = 10.0f;
constexpr float kFlashAlpha = 0.5f;

// Hands out a reference, so a write through it changes the active settings at once.
// Runtime::Settings must exist by then.
Platforms::SettingsData& Settings() {
    return Runtime::Settings->ActiveSettings;
}

// For a braced list T comes from `stored` alone, so the values take the setting's own type. Init
// has to run first: it selects the first value, and SetSelectedValue searches the list that Init
// has stored.
template <class T>
void Offer(ValueChooser& row, std::string titleTerm, const std::vector<T>& values, const T& stored,
           bool clamped = false) {
    row.Init(std::move(titleTerm), values, clamped);
    row.SetSelectedValue(stored);
}

// T is the setting's own type and must be the one the row was filled with, because the any_cast in
// GetSelectedValue throws on a different one.
template <class T>
void Take(const ValueChooser& row, T& setting) {
    setting = row.GetSelectedValue<T>().value_or(setting);
}

// Strips spaces, but not tabs or line breaks. In " ab " the first letter is at 1 and the last at
// 2, so substr(1, 2) gives "ab".
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

void Redeem(const std::string& entry) {
    const std::string code = Trimmed(entry);
    // The loop goes on after a match, so one code can open several items; progress is saved after
    // each of them.
    for (const Gameplay::ItemUnlockSetting& rule : Runtime::Configuration->ItemUnlockSettings->RuntimeUnlocks) {
        // Null for a rule with another kind of condition or with none, which the test below skips.
        const auto* condition = dynamic_cast<const Gameplay::CodeUnlockCondition*>(rule.Condition.get());
        if (condition && Kest::StringExtensions::EqualsIgnoringCase(condition->Code, code)) {
            Runtime::Progress->ProgressData.UnlockItem(rule.Item, false);
            Runtime::Progress->SaveProgress();
        }
    }
}

}  // namespace

// An unlisted code comes back with an empty Name, which InitLanguageRow takes as the sign to fall
// back.
OptionsMenu::LanguageSetting OptionsMenu::LanguageSetting::FromCode(const std::string& code) {
    for (const auto& [known, name] : Engine::Content().Project().Languages) {
        if (known == code) {
            return {code, name};
        }
    }
    return {.Code = code};
}

// Localization lists its languages by name while the settings store a code, so the project's table
// is searched from both sides.
OptionsMenu::LanguageSetting OptionsMenu::LanguageSetting::FromLanguage(const std::string& name) {
    for (const auto& [code, known] : Engine::Content().Project().Languages) {
        if (known == name) {
            return {code, name};
        }
    }
    return {.Name = name};
}

// A player who cannot read the current language must still recognise their own.
std::string OptionsMenu::LanguageSetting::ToString() const {
    const std::string* ownName = Engine::Localization::Find("Options/Languages/" + Name);
    return ownName ? *ownName : Name;
}

FIELDS(OptionsMenu) {
    FIELD(ResolutionChooser).Required();
    FIELD(FullscreenModeChooser).Required();
    FIELD(VSyncChooser).Required();
    FIELD(LanguageChooser).Required();
    FIELD(SkipIntroChooser).Required();
    FIELD(GameSpeedChooser).Required();
    FIELD(MouseInputChooser).Required();
    FIELD(ShowKeyboardHotkeyChooser).Required();
    FIELD(ControllerAcceptChooser).Required();
    FIELD(ClawDropInputChooser).Required();
    FIELD(ScreenScaleChooser).Required();
    FIELD(FpsChooser).Required();
    FIELD(MusicVolumeSlider);
    FIELD(SFXVolumeSlider);
    FIELD(UIVolumeSlider);
    FIELD(ConfirmOverlay).Required();
    FIELD(EnterCodeButton).Required();
    FIELD(AllCodesUnlockedHint);
    FIELD(ApplyButton).Required();
}

// Reads the settings without writing to them, so filling the rows cannot alter what is stored. It
// needs Runtime::Settings to be there already.
void OptionsMenu::Init() {
    using Platforms::ClawTouchInput;
    using Platforms::ControllerAccept;
    using Platforms::GameSpeed;
    using Platforms::QualitySetting;
    constexpr bool kClamped = true;
    const std::vector onOff{OnOff::On, OnOff::Off};
    const Platforms::SettingsData& stored = Settings();

    InitScreenRows();
    InitLanguageRow();
    ConfirmOverlay->Owner().SetActive(false);
    Offer(*GameSpeedChooser, "Options/GameSpeed", {GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Ultra}, stored.Speed,
          kClamped);
    Offer(*MouseInputChooser, "Options/MouseInput", onOff, stored.ShowMouseInputs);
    Offer(*SkipIntroChooser, "Options/SkipIntro", onOff, stored.SkipIntroVideo, kClamped);
    Offer(*VSyncChooser, "Options/VSync", onOff, stored.VSyncEnabled);
    Offer(*ShowKeyboardHotkeyChooser, "Options/KeyboardHotkeys", onOff, stored.ShowKeyboardHotkeys);
    Offer(*ClawDropInputChooser, "Options/Mobile/ClawDropInput",
          {ClawTouchInput::Button, ClawTouchInput::Tap, ClawTouchInput::DoubleTap}, stored.ClawTouchInput);
    Offer(*ScreenScaleChooser, "Options/Resolution",
          {QualitySetting::VeryLow, QualitySetting::Low, QualitySetting::Normal}, stored.MobileScreenScale, kClamped);
    // A stored rate that is not offered, say 45, leaves the row without a selection, and
    // ApplySettings then keeps the 45.
    Offer(*FpsChooser, "Options/TargetFps", {30, 60}, stored.FpsSetting, kClamped);
    Offer(*ControllerAcceptChooser, "Options/ControllerLayout",
          {ControllerAccept::XBoxStyle, ControllerAccept::NintendoStyle}, stored.ControllerAccept);
    MusicVolumeSlider->Init("Options/MusicVolume", stored.MusicVolume);
    SFXVolumeSlider->Init("Options/SFXVolume", stored.SFXVolume);
    UIVolumeSlider->Init("Options/UIVolume", stored.UIVolume);
}

void OptionsMenu::InitScreenRows() {
    const Platforms::SettingsData& stored = Settings();
    if (!stored.ShowResolutionSettings) {
        // The hidden rows get no values here and so have no selection, which is why ApplySettings
        // can still ask the mode row without changing the stored mode.
        ResolutionChooser->Owner().SetActive(false);
        FullscreenModeChooser->Owner().SetActive(false);
        return;
    }
    // Until the player has chosen a size, the row shows the one that the window has.
    const bool hasChosen = stored.ScreenWidth > 0 && stored.ScreenHeight > 0;
    // ApplySettings stores a size only if it differs from this one. A player who never touches the
    // row therefore keeps "no size chosen" in the settings, and the row goes on following the
    // window.
    _oldResolution = GameResolution({.Width = hasChosen ? stored.ScreenWidth : Engine::Screen::Width(),
                                     .Height = hasChosen ? stored.ScreenHeight : Engine::Screen::Height()});
    std::vector<GameResolution> resolutions = GameResolution::GetAllResolutions();
    // A window can have a size that is not in the list, and the row could not select it then. The
    // search relies on a sorted list, and inserting at the lower bound keeps it sorted.
    if (!std::ranges::binary_search(resolutions, _oldResolution)) {
        resolutions.insert(std::ranges::lower_bound(resolutions, _oldResolution), _oldResolution);
    }
    Offer(*ResolutionChooser, "Options/Resolution", resolutions, _oldResolution);
    Offer(*FullscreenModeChooser, "Options/ScreenMode",
          {EWindowMode::ExclusiveFullScreen, EWindowMode::FullScreenWindow, EWindowMode::Windowed},
          static_cast<EWindowMode>(stored.FullscreenMode));
}

void OptionsMenu::InitLanguageRow() {
    std::vector<LanguageSetting> languages;
    std::ranges::transform(Engine::Localization::Languages(), std::back_inserter(languages),
                           &LanguageSetting::FromLanguage);
    const LanguageSetting stored = LanguageSetting::FromCode(Settings().LanguageCode);
    // The row compares Code and Name together, so the stored language is built from the same table
    // as the list. Falling back to front() needs at least one language.
    _oldLanguage = stored.Name.empty() ? languages.front() : stored;
    Offer(*LanguageChooser, "Options/Language", languages, _oldLanguage);
}

void OptionsMenu::BackButtonClicked() {
    Show(false);
    Runtime::Settings->SaveSettings();
}

// Gathers the rows into the active settings before applying them in one call. Nothing is saved
// here; that is left to BackButtonClicked.
void OptionsMenu::ApplySettings() {
    Platforms::SettingsData& settings = Settings();
    const std::optional resolution = ResolutionChooser->GetSelectedValue<GameResolution>();
    // The exchange remembers the new size and returns the former one. Going from 1280x720 to
    // 1920x1080 writes both sides, while a second Apply finds them equal and writes nothing.
    // Without a selection the exchange is not reached.
    if (settings.ShowResolutionSettings && resolution && std::exchange(_oldResolution, *resolution) != *resolution) {
        settings.ScreenWidth = resolution->Width;
        settings.ScreenHeight = resolution->Height;
    }
    // _oldLanguage is filled by Init, so applying before Init would store an empty code.
    settings.LanguageCode = LanguageChooser->GetSelectedValue<LanguageSetting>().value_or(_oldLanguage).Code;
    Take(*GameSpeedChooser, settings.Speed);
    // Take does not fit here: it would ask the row for the setting's type, while the row holds
    // EWindowMode.
    if (const std::optional mode = FullscreenModeChooser->GetSelectedValue<EWindowMode>()) {
        settings.FullscreenMode = static_cast<int>(*mode);
    }
    TakeVolumes();
    Take(*MouseInputChooser, settings.ShowMouseInputs);
    Take(*ShowKeyboardHotkeyChooser, settings.ShowKeyboardHotkeys);
    Take(*VSyncChooser, settings.VSyncEnabled);
    Take(*SkipIntroChooser, settings.SkipIntroVideo);
    Take(*ControllerAcceptChooser, settings.ControllerAccept);
    Take(*ClawDropInputChooser, settings.ClawTouchInput);
    Take(*ScreenScaleChooser, settings.MobileScreenScale);
    Take(*FpsChooser, settings.FpsSetting);
    Runtime::Settings->ApplySettings();
}

// Leaves the menu open and does not save. The click that Update notices goes through ApplyAndLeave
// instead.
void OptionsMenu::ApplyButtonClicked() {
    ApplySettings();
    StartTask(FlashConfirmation());
}

Engine::Task OptionsMenu::EnterCodeButtonClicked() {
    using Utils::LocaHelper;
    const Engine::Ref<InputPopup> entry = Runtime::Instance->InputPopup;
    // The popup is shared through Runtime, so one that is already up is left to whoever opened it.
    if (entry->IsShown()) {
        co_return;
    }
    co_await entry->ShowFrameTask(LocaHelper::GetTranslation("Options/RedeemCodeText"),
                                  LocaHelper::GetTranslation("Buttons/Ok"), "");
    if (entry->WasConfirmed) {
        Redeem(entry->InputText);
    }
}

// The check for missing pieces has to come before TakeVolumes, which dereferences the settings and
// all three sliders. As the sliders are copied on each pass, a volume set elsewhere while the menu
// shows is overwritten; move the slider instead.
void OptionsMenu::Update() {
    MenuScreen::Update();
    if (!IsShown() || ReportMissingPieces()) {
        return;
    }
    TakeVolumes();
    Runtime::Settings->ApplySoundSettings();
    // If both buttons report a click while the code button is selected, this test fails and the
    // popup opens instead of the menu closing.
    if (ApplyButton->Clicked() && !Runtime::Instance->InputPopup->IsShown() && !EnterCodeButton->IsSelected()) {
        ApplyAndLeave();
    } else if (EnterCodeButton->Clicked()) {
        StartTask(EnterCodeButtonClicked());
    }
}

// Logs the first missing piece and stops there, so a second one shows up only after the first is
// in place. Update asks on each frame that the menu shows, and the message repeats as often.
bool OptionsMenu::ReportMissingPieces() const {
    const std::array<std::pair<bool, const char*>, 4> pieces{{
        {Runtime::Settings != nullptr, "Options Menu: No Settings Found"},
        {MusicVolumeSlider.Get() != nullptr, "Options Menu: No Music Volume Slider Found"},
        {SFXVolumeSlider.Get() != nullptr, "Options Menu: No SFX Volume Slider Found"},
        {UIVolumeSlider.Get() != nullptr, "Options Menu: No UI Volume Slider Found"},
    }};
    for (const auto& [isPresent, complaint] : pieces) {
        if (!isPresent) {
            Engine::Log::Error("{}", complaint);
            return true;
        }
    }
    return false;
}

void OptionsMenu::TakeVolumes() const {
    Settings().MusicVolume = MusicVolumeSlider->GetValue();
    Settings().SFXVolume = SFXVolumeSlider->GetValue();
    Settings().UIVolume = UIVolumeSlider->GetValue();
}

// Applying comes first because BackButtonClicked saves the active settings, and the rows must be
// in them by then. Outside a run there is no Game and no pause screen to close.
void OptionsMenu::ApplyAndLeave() {
    ApplySettings();
    BackButtonClicked();
    if (Gameplay::Game::Instance) {
        Gameplay::Game::Instance->PauseScreen->Show(false);
    }
}

Engine::Task OptionsMenu::FlashConfirmation() const {
    // Cleared before the overlay is activated, so that it does not appear for a frame with an
    // older alpha.
    ConfirmOverlay->Alpha = 0.0f;
    ConfirmOverlay->Owner().SetActive(true);
    while (ConfirmOverlay->Alpha < kFlashAlpha) {
        ConfirmOverlay->Alpha += kFlashSpeed * Engine::Time::RealDelta();
        co_await Engine::NextFrame();
    }
    while (ConfirmOverlay->Alpha > 0.0f) {
        ConfirmOverlay->Alpha -= kFlashSpeed * Engine::Time::RealDelta();
        co_await Engine::NextFrame();
    }
    ConfirmOverlay->Owner().SetActive(false);
}

}  // namespace UI
