/*
 * Checks what the options menu keeps, drops and passes on, whether opened from the title or from
 * the pause screen. The volumes act while the menu is still open, whereas the choosers wait for
 * Apply. The tests tell the two apart by looking at the live settings, the saved ones and the
 * labels.
 */
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/run/game.h"
#include "platforms/handlers/platform_handler.h"
#include "support/title_fixture.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/options/value_chooser.h"
#include "ui/menus/options/value_slider.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/input_popup.h"

namespace UI {
namespace {

using enum Platforms::InputActionIds;
using Engine::InputFeed;
using Platforms::GameSpeed;
using Platforms::Runtime;

class OptionsScreen : public TitleFixture {
protected:
    OptionsMenu& Open() {
        Click(*Title().OptionsButton);
        return *Title().OptionsMenu;
    }
};

TEST_F(OptionsScreen, BackKeepsTheVolumesAndDropsTheRest) {
    const OptionsMenu& menu = Open();
    // Two clicks go from Normal over Fast to Ultra, the last value, where the right button
    // switches off.
    Click(*menu.GameSpeedChooser->RightButton);
    Click(*menu.GameSpeedChooser->RightButton);
    EXPECT_EQ(menu.GameSpeedChooser->GetSelectedValue<GameSpeed>(), GameSpeed::Ultra);
    EXPECT_FALSE(menu.GameSpeedChooser->RightButton->IsActiveAndEnabled());
    menu.MusicVolumeSlider->SetValue(0.25f);
    Box.RunFrames();
    EXPECT_EQ(Settings().MusicVolume, 0.25f);

    Click(*menu.BackButton);
    const Platforms::SettingsData saved = Runtime::PlatformHandler->LoadSettings().value_or(Platforms::SettingsData());
    EXPECT_EQ(saved.MusicVolume, 0.25f);
    EXPECT_EQ(saved.Speed, GameSpeed::Normal);
}

TEST_F(OptionsScreen, ApplyLeavesAloneWhatNoRowOffersAndAnUnchosenResolution) {
    Settings().FpsSetting = 45;
    Settings().FullscreenMode = static_cast<int>(Engine::EWindowMode::MaximizedWindow);
    Settings().MobileScreenScale = Platforms::QualitySetting::High;
    // Taken before the menu opens, so a row that changed a setting merely by being shown would be
    // caught too.
    const std::string before = Settings().ToJson();
    Click(*Open().ApplyButton);
    EXPECT_EQ(Settings().ToJson(), before);
}

TEST_F(OptionsScreen, ANewLanguageRewritesTheRowsAtOnce) {
    // No row offers this code, so the chooser falls back on English; one step left from there is
    // French.
    Settings().LanguageCode = "tlh";
    OptionsMenu& menu = Open();
    EXPECT_EQ(menu.LanguageChooser->ValueLabel->Text(), "English");
    Click(*menu.LanguageChooser->LeftButton);
    // Called directly and followed by no frame, so the labels must be rewritten within the call.
    menu.ApplyButtonClicked();
    EXPECT_EQ(menu.GameSpeedChooser->TitleLabel->Text(), "Vitesse du jeu");
    EXPECT_EQ(menu.VSyncChooser->ValueLabel->Text(), "Oui");
}

TEST_F(OptionsScreen, TheStickNudgesOnlyTheFocusedSliderAndNotOnItsWayDown) {
    Gamepad->Press(Title().OptionsButton);
    Title().OptionsMenu->SFXVolumeSlider->Select();
    const int gamepad = InputFeed::ConnectGamepad();
    InputFeed::SetGamepadElement(gamepad, Engine::EGamepadElement::LeftStickX, 1.0f);
    Box.RunSeconds(1.0);
    const float volume = Settings().SFXVolume;
    EXPECT_THAT(volume, testing::AllOf(testing::Gt(0.63f), testing::Le(0.7f)));
    // LeftStickX stays at 1.0, so the stick now points right and down at once. The volume may
    // drift by about one hundredth at most, and the music slider must keep its 0.5.
    InputFeed::SetGamepadElement(gamepad, Engine::EGamepadElement::LeftStickY, -0.6f);
    Box.RunSeconds(1.0);
    EXPECT_NEAR(Settings().SFXVolume, volume, 0.011f);
    EXPECT_EQ(Settings().MusicVolume, 0.5f);
}

TEST_F(OptionsScreen, ACodeUnlocksWhateverItsCaseAndConfirmingItDoesNotApply) {
    const Gameplay::SkinSetting& skin =
        **std::ranges::find_if(Configuration().Skins, &Gameplay::SkinSetting::RequiresCode);
    const OptionsMenu& menu = Open();
    // The rejected entry comes first, because the skin stays unlocked once a code was accepted. A
    // space inside the word spoils it, while spaces around it and capitals do not matter.
    for (const auto& [entry, isLocked] : {std::pair("thin ice", true), {"  ThinIce ", false}}) {
        Click(*menu.EnterCodeButton);
        InputFeed::TypeText(entry);
        Box.RunFrames(2);
        // In the menu itself this action applies and closes, so the popup has to keep it to
        // itself.
        Mouse->Trigger(UISubmit);
        EXPECT_EQ(skin.IsLocked(), isLocked);
        EXPECT_TRUE(menu.IsShown() && !Runtime::Instance->InputPopup->IsShown());
    }
    Gamepad->Press(menu.EnterCodeButton);
    ASSERT_TRUE(Runtime::Instance->InputPopup->IsShown());
    Gamepad->Press(Runtime::Instance->InputPopup->OkButton);
    EXPECT_TRUE(menu.IsShown() && !Runtime::Instance->InputPopup->IsShown());
}

TEST_F(OptionsScreen, InARunBackLeadsToThePauseScreenAndApplyToTheGame) {
    const Gameplay::Game& game = Playtest::StartRun(Box);
    const PauseScreen& pause = *game.PauseScreen;
    Gamepad->Trigger(OpenPauseMenu);
    Gamepad->Press(pause.OptionsButton);
    Gamepad->Trigger(UICancel);
    EXPECT_TRUE(pause.IsShown() && !pause.OptionsMenu->IsShown());
    Gamepad->Press(pause.OptionsButton);
    // Apply closes both screens and lets the game run on, where the cancel above closed only the
    // options.
    Gamepad->Trigger(UISubmit);
    EXPECT_FALSE(pause.IsShown() || game.IsPaused);
}

}  // namespace
}  // namespace UI
