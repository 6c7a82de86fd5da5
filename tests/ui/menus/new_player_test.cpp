/*
 * Plays a new player's first session with a single input device: first launch, a run saved and
 * continued, a death, a second run, every option changed, and a restart that must keep them. The
 * bot walks from one state to the next while the names of its routines gather in Screens, and the
 * test compares that list with the expected route. The stages build on each other, as the sandbox
 * carries its data from one launch to the next.
 */
#include "engine/app/application.h"
#include "engine/assets/localization.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/event_system.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/map/map.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "playtest/bot/top_layer.h"
#include "support/title_fixture.h"
#include "ui/menus/compendium/big_enemy_display.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/options/value_chooser.h"
#include "ui/menus/options/value_slider.h"
#include "ui/menus/pause_screen.h"

namespace UI {
namespace {

using Platforms::Runtime;
using Playtest::EInputKind;
using Playtest::RunningGame;
using testing::ElementsAre;

/// One player's first evening with the game, from an empty data folder, with nothing but one device.
class NewPlayer : public testing::TestWithParam<EInputKind> {
protected:
    NewPlayer() {
        Player.OnRoutine.Subscribe(&Listener, [this](std::string_view name) { Note(name); });
    }

    static StartMenu& Title() { return *Engine::FindFirst<StartMenu>(); }
    static bool IsAtTitle() { return Playtest::IsOnTop<StartMenu>(); }
    static bool IsOnMap() { return RunningGame() && RunningGame()->Map->IsChoosing(); }
    static bool UsesGamepad() { return GetParam() == EInputKind::Gamepad; }

    void Note(std::string_view screen) {
        // A screen is listed again only after another one came between: a routine that repeats on
        // the title counts once, while video, title, video gives three entries.
        if (Screens.empty() || Screens.back() != screen) {
            Screens.emplace_back(screen);
        }
        if (screen == "title" || screen == "save_slots" || screen == "fighters" || screen == "debt" ||
            screen == "paws") {
            ExpectVisibleFocus(screen);
        }
    }

    static void ExpectVisibleFocus(std::string_view screen) {
        // Follows the scheme in force at this moment, and asks nothing under mouse control.
        // IsBelow rejects a focus left behind on a screen outside the current layer.
        if (Runtime::CurrentControlScheme == Platforms::EControlScheme::Gamepad) {
            const Engine::SceneObject* focus = Engine::EventSystem::Selected();
            EXPECT_TRUE(focus && focus->IsActiveInHierarchy() && focus->IsBelow(NavigationLayer::CurrentLayer->Owner()))
                << screen;
        }
    }

    /// The screens that the bot went through on the way.
    std::vector<std::string> PlayUntil(const std::function<bool()>& done) {
        Screens.clear();
        Player.PlayUntil(done);
        Box.RunSeconds(0.5);
        return Screens;
    }

    void Press(ExposedButton* button) {
        ASSERT_TRUE(Player.Hand().Press(button)) << button->Owner().Path();
        Box.RunSeconds(0.5);
    }

    void SaveExitAndContinue() {
        // Copied before the exit ends the run; the same seed afterwards shows that the run was
        // resumed and not started anew.
        const std::int32_t run = RunningGame()->Data->Seed;
        Press(RunningGame()->ExitButton);
        Press(RunningGame()->PauseScreen->ExitToMainMenuButton);
        EXPECT_THAT(PlayUntil(IsOnMap), ElementsAre("title", "save_slots"));
        EXPECT_EQ(RunningGame()->Data->Seed, run);
    }

    void Die() {
        // The condition also does the work: each time it is asked it caps the health at 1, say
        // from 40 to 1, while 0.5 or 0 stays as it is, so a fighter already dead is not revived.
        PlayUntil([] {
            Gameplay::FighterData& fighter = *RunningGame()->Data->Fighter;
            fighter.Health = std::min(fighter.Health, 1.0);
            return RunningGame()->GameOverScreen->IsShown();
        });
        PlayUntil(IsAtTitle);
    }

    void Change(OptionRow& row) {
        const auto* chooser = dynamic_cast<const ValueChooser*>(&row);
        if (UsesGamepad()) {
            // By gamepad the row must already have the focus, and the step down at the end hands
            // it to the next row. The caller therefore has to pass the rows in their order on the
            // screen.
            ASSERT_TRUE(row.Selected && row.SelectedBorder->IsActiveInHierarchy()) << row.Owner().Name;
            // A chooser on its last value has no active right button and is turned left instead.
            Player.Hand().Step({chooser && !chooser->RightButton->IsActiveAndEnabled() ? -1 : 1, 0});
            Player.Hand().Step({0, -1});
        } else if (chooser) {
            Press(chooser->RightButton->IsActiveAndEnabled() ? chooser->RightButton : chooser->LeftButton);
        } else {
            // A click a quarter of the width right of the centre asks for three quarters: on a
            // track from 100 to 300 it lands at 250. A row that is neither chooser nor slider
            // makes the cast throw.
            const Engine::Rect track = Engine::RectOf(*dynamic_cast<ValueSlider&>(row).Slider).ScreenRect();
            Player.Hand().Click(track.Center() + Engine::Vec2(track.Width() / 4.0f, 0.0f));
        }
    }

    void ChangeEveryOption() {
        Press(Title().OptionsButton);
        for (OptionRow* row : Title().OptionsMenu->Owner().GetAllInChildren<OptionRow>()) {
            Change(*row);
        }
        if (UsesGamepad()) {
            // Takes back the step down that followed the last row.
            Player.Hand().Step({0, 1});
        }
        Press(Title().OptionsMenu->ApplyButton);
    }

    static void ExpectEveryOptionChanged() {
        using Platforms::OnOff;
        const Platforms::SettingsData& kept = Runtime::Settings->ActiveSettings;
        EXPECT_GT(kept.ScreenWidth, 0);
        EXPECT_EQ(Engine::Screen::WindowMode(), Engine::EWindowMode::ExclusiveFullScreen);
        EXPECT_EQ(Engine::Localization::CurrentLanguageCode(), "fr");
        EXPECT_EQ(kept.Speed, Platforms::GameSpeed::Fast);
        EXPECT_EQ(kept.ControllerAccept, Platforms::ControllerAccept::NintendoStyle);
        EXPECT_THAT(
            (std::array{kept.VSyncEnabled, kept.SkipIntroVideo, kept.ShowMouseInputs, kept.ShowKeyboardHotkeys}),
            ElementsAre(OnOff::Off, OnOff::On, OnOff::Off, OnOff::Off));
        // A lower bound and no exact value, because the mouse clicks at three quarters while the
        // gamepad makes a single step.
        EXPECT_THAT((std::array{kept.MusicVolume, kept.SFXVolume, kept.UIVolume}), testing::Each(testing::Gt(0.5f)));
    }

    Playtest::Sandbox Box{{.Input = GetParam(), .Careless = true}};
    Playtest::Bot Player{Box};
    Engine::Object Listener;
    std::vector<std::string> Screens;
};

TEST_P(NewPlayer, PlaysSavesDiesStartsAgainAndFindsTheOptionsKept) {
    Box.Launch();
    // The first launch leads straight into a run, with no choice of slot, fighter, debt or paws;
    // the run after the death passes through all four.
    EXPECT_THAT(PlayUntil(IsOnMap), ElementsAre("video", "title", "video"));
    EXPECT_EQ(RunningGame()->Data->Fighter->Setting, Runtime::Configuration->FirstPlaythroughFighter);
    EXPECT_EQ(RunningGame()->Data->SaveSlot, 1);
    SaveExitAndContinue();
    Die();

    EXPECT_THAT(PlayUntil(IsOnMap), ElementsAre("title", "save_slots", "fighters", "debt", "paws"));
    Press(RunningGame()->ExitButton);
    Press(RunningGame()->PauseScreen->ExitToMainMenuButton);

    Press(Title().CompendiumButton);
    EXPECT_TRUE(Playtest::IsOnTop<CompendiumScreen>());
    ExpectVisibleFocus("compendium");
    Press(Title().CompendiumScreen->BackButton);
    ChangeEveryOption();
    Press(Title().ExitButton);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());

    Box.Quit();
    Box.Launch();
    // Empty because the intro video is now skipped, which shows that the option outlived the
    // restart, and because the bot stops as soon as it reaches the title.
    EXPECT_THAT(PlayUntil(IsAtTitle), testing::IsEmpty());
    ExpectEveryOptionChanged();
    EXPECT_THAT(Box.Errors(), testing::IsEmpty());
}

// The whole session runs once per device. Where UsesGamepad() is false the helpers act as for a
// mouse, so a further device would need a branch of its own.
INSTANTIATE_TEST_SUITE_P(ByMouseAndByGamepad, NewPlayer, testing::Values(EInputKind::Mouse, EInputKind::Gamepad));

}  // namespace
}  // namespace UI
