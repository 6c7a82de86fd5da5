/*
 * Opens the title scene as on a phone and checks how its menu is wired for a gamepad and which
 * state the options put it in. The fixture opens the scene while its members are being set up, so
 * every test begins on a loaded title screen and works on the menu found there.
 */
#include <gmock/gmock.h>

#include "engine/app/preferences.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "mobile/game_state/title_scene_state_interpreter.h"
#include "mobile/services/cloud/cloud_components.h"
#include "playtest/bot/hands/hands.h"
#include "playtest/harness/sandbox.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/options/value_chooser.h"
#include "ui/menus/options/value_slider.h"
#include "ui/menus/title/start_menu.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using UiState = TitleSceneGameState::TitleSceneStateInterpreter::UiState;

class PhoneTitle : public ::testing::Test {
protected:
    ~PhoneTitle() override { EXPECT_THAT(Box.Errors(), ::testing::IsEmpty()); }

    const UI::StartMenu& Open() {
        // The preference is stored before the scene opens, so that the menu already finds it when
        // it starts.
        Engine::Preferences::SetInt(UI::StartMenu::HAS_PLAYED_INTO_PREF, 1);
        Box.OpenScene("StartScene");
        Box.RunSeconds(0.5);
        return *Engine::FindFirst<UI::StartMenu>();
    }

    Playtest::Sandbox Box{{.Input = Playtest::EInputKind::Touch, .Phone = true}};
    // Must stay below Box: Open uses the sandbox, and the reference is to a menu in the scene it
    // loads.
    const UI::StartMenu& Title = Open();
};

TEST_F(PhoneTitle, TheSignInButtonIsAddedUnderTheCreditsAndLeadsBackToPlay) {
    // Found through its sign-in component, as the menu has no field for it here; the button sits
    // on the same object.
    const auto& signIn = *Engine::FindFirst<MobileSignInRequester>()->Owner().Get<UI::ExposedButton>();
    EXPECT_TRUE(Engine::EventSystem::IsReachable(signIn.Owner()));
    // The link has to work both ways: down from the credits to sign-in and up again. Down and
    // right both lead on to the start button, so a gamepad cannot get stuck on the added button.
    EXPECT_EQ(Title.CreditsButton->Navigation.Down.Get(), &signIn);
    EXPECT_EQ(signIn.Navigation.Up, Title.CreditsButton);
    EXPECT_EQ(signIn.Navigation.Down, Title.StartGameButton);
    EXPECT_EQ(signIn.Navigation.Right, Title.StartGameButton);
    EXPECT_EQ(Engine::RectOf(*Title.ExitButton).AnchoredPosition(), Engine::Vec2(0.0f, -500.0f));
}

TEST_F(PhoneTitle, TheOptionsAreAStateOfTheirOwnAndAGamepadWalksThroughAllTheirRows) {
    EXPECT_EQ(TitleSceneGameState::TitleSceneStateInterpreter::CurrentState(), UiState::StartScreen);
    // Asserted because the state below means nothing if the press did not go through.
    ASSERT_TRUE(Playtest::Hands::For(Box)->Press(Title.OptionsButton));
    EXPECT_EQ(TitleSceneGameState::TitleSceneStateInterpreter::CurrentState(), UiState::OptionsMenu);

    const UI::OptionsMenu& options = *Title.OptionsMenu;
    // Listed from top to bottom. Each pair of neighbours is checked in both directions, so a row
    // that is added, moved or skipped in the navigation breaks the chain at the index printed.
    const std::vector<const Engine::Selectable*> rows{
        options.ClawDropInputChooser,    options.ScreenScaleChooser, options.FpsChooser,
        options.LanguageChooser,         options.SkipIntroChooser,   options.GameSpeedChooser,
        options.ControllerAcceptChooser, options.MusicVolumeSlider,  options.SFXVolumeSlider,
        options.UIVolumeSlider};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i - 1]->Neighbour(Engine::EDirection::Down), rows[i]) << i;
        EXPECT_EQ(rows[i]->Neighbour(Engine::EDirection::Up), rows[i - 1]) << i;
    }
}

}  // namespace
}  // namespace Mobile
