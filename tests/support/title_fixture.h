/*
 * Opens the title scene in a sandbox and gives tests hands to work it with, by mouse or gamepad.
 * The static accessors reach into the running scene and the platform runtime, so they follow
 * whatever the sandbox has open. Errors logged along the way are judged once, when the fixture is
 * destroyed.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/app/preferences.h"
#include "engine/assets/localization.h"
#include "engine/input/input_feed.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "platforms/settings/platform_settings.h"
#include "playtest/bot/hands/hands.h"
#include "playtest/harness/career.h"
#include "playtest/harness/staging.h"
#include "ui/menus/title/start_menu.h"
#include "ui/widgets/exposed_button.h"

/// The real title scene, past the intro. A logged error fails the test.
class TitleFixture : public ::testing::Test {
protected:
    TitleFixture() {
        // Has to be set before the scene opens, or the menu could start with its intro.
        Engine::Preferences::SetInt(UI::StartMenu::HAS_PLAYED_INTO_PREF, 1);
        Box.OpenScene("StartScene");
    }
    // A test that provokes an error on purpose changes ExpectedErrors before it ends.
    ~TitleFixture() override { EXPECT_THAT(Box.Errors(), ExpectedErrors); }

    // Looks the menu up on each call and dereferences it unchecked, so a title scene must be open.
    static UI::StartMenu& Title() { return *Engine::FindFirst<UI::StartMenu>(); }
    static const Gameplay::GameConfiguration& Configuration() { return *Platforms::Runtime::Configuration; }
    static Platforms::PersistentGameData& Progress() { return Platforms::Runtime::Progress->ProgressData; }
    static Platforms::SettingsData& Settings() { return Platforms::Runtime::Settings->ActiveSettings; }
    static const Platforms::SaveSettings& RunSettings() { return *Platforms::Runtime::ActiveSaveSettings; }
    static const Gameplay::FighterSetting& Fighter(std::string_view name) {
        return Playtest::Named<Gameplay::FighterSetting>(name);
    }

    /// Leaves time for a window to spring open.
    void Click(const Engine::Component& target) {
        Mouse->Click(Engine::RectOf(target).ScreenRect().Center());
        Box.RunSeconds(0.3);
    }

    // Stays in the last language afterwards; it does not go back to the one it found.
    static void ForEachLanguage(const std::function<void()>& check) {
        for (const std::string& language : Engine::Localization::Languages()) {
            Engine::Localization::SetLanguage(language);
            check();
        }
    }

    void ExpectTextsToFit() {
        // Gives labels that have just changed their text or language two frames before they are
        // measured.
        Box.RunFrames(2);
        for (const Engine::Label* label : Engine::Label::AllOverflowing()) {
            ADD_FAILURE() << label->Text() << " overflows " << label->Owner().Path();
        }
    }

    Playtest::Sandbox Box;
    // Both hands are built from Box and so are declared after it. Members are destroyed in reverse
    // order, which lets the hands go before the box.
    std::unique_ptr<Playtest::Hands> Mouse = Playtest::MakeMouseHands(Box);
    std::unique_ptr<Playtest::Hands> Gamepad = Playtest::MakeGamepadHands(Box);
    ::testing::Matcher<const std::vector<std::string>&> ExpectedErrors = ::testing::IsEmpty();
};
