/*
 * Checks what the runtime does from start-up on: which files it writes, how stored settings reach
 * the screen, sound and input, and which button prompts it shows. Tests of stored settings write
 * the file before Launch, since it is read there. Tests of input queue events through InputFeed
 * and then run frames, because the events take effect as frames pass. The control scheme and the
 * connected pads together decide which glyph a prompt gets.
 */
#include "engine/assets/content_library.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/enums.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/input/glyph_set.h"
#include "support/platform_test.h"

namespace Platforms {
namespace {

using Engine::EGamepadElement;
using Engine::Files;
using Engine::InputFeed;
using Engine::Screen;

class RuntimeTest : public PlatformTest {
protected:
    // A missing glyph becomes "none", so tests can compare plain text. Passing true for always
    // asks for the prompt even where the player's settings hide it.
    static std::string GlyphOf(InputActionIds action, bool always = false) {
        const Engine::Sprite* glyph = Runtime::GetButtonGlyph(action, always);
        return glyph ? glyph->AssetName() : "none";
    }
};

TEST_F(RuntimeTest, AFirstStartWritesThePlayersFiles) {
    Launch();
    EXPECT_TRUE(std::filesystem::is_directory(DataFile("Saves")));
    // Progress is written with line breaks and four spaces of indentation, unlike the settings
    // below, which are on one line.
    EXPECT_THAT(Files::ReadText(DataFile("Progress.json")), testing::StartsWith("{\n    \"Version\": 2,\n"));
    // Compared in full, so a new, renamed or reordered setting, or another default, has to be
    // entered here too.
    EXPECT_EQ(Files::ReadText(DataFile("Settings.json")),
              R"({"Version":1,"Speed":0,"ShowMouseInputs":1,"ShowKeyboardHotkeys":1,"VSyncEnabled":1,)"
              R"("SkipIntroVideo":0,"ScreenWidth":0,"ScreenHeight":0,"MusicVolume":0.5,"SFXVolume":0.5,)"
              R"("UIVolume":0.5,"ScrollSpeed":3.0,"LanguageCode":"en","FullscreenMode":3,"TouchInput":false,)"
              R"("GamepadOnly":false,"ShowResolutionSettings":true,"ControllerAccept":0,"CompletedTutorialStates":[],)"
              R"("ClawTouchInput":0,"MobileScreenScale":1,"FpsSetting":60})");
}

TEST_F(RuntimeTest, AnUnknownPlatformWritesNothing) {
    Engine::Application::SetPlatform(Engine::ERunningPlatform::Other);
    Launch();
    // Quitting before the check covers files written on the way out as well as those written at
    // start.
    Quit();
    EXPECT_FALSE(std::filesystem::exists(ScratchFolder()));
}

TEST_F(RuntimeTest, ALaterCopyHandsOverItsSceneAndGoes) {
    Launch();
    const Runtime* first = Runtime::Instance;
    Progress().SlotJackpot = 7.0;
    // The scene brings a second Runtime whose camera reference points at the scene's own camera.
    Engine::SceneObject& scene = Spawn(R"(
        Children:
          Runtime: {Template: templates/platform/runtime, Runtime: {Camera: Camera}}
          Camera: {Camera: {}})");
    // The newcomer needs a frame to pass on its camera and remove itself.
    RunFrames();
    EXPECT_EQ(Runtime::Instance, first);
    // The first instance survives but must now use the new scene's camera.
    EXPECT_EQ(first->Camera.Get(), scene.GetInChildren<Engine::Camera>());
    EXPECT_EQ(Engine::FindAll<Runtime>().size(), 1U);

    Quit();
    Launch();
    // The value was never saved explicitly, so it got here through Quit and Launch; the
    // short-lived copy has not put a record of its own in its place.
    EXPECT_EQ(Progress().SlotJackpot, 7.0);
}

TEST_F(RuntimeTest, StoredSettingsTakeEffect) {
    Files::Replace(DataFile("Settings.json"), R"({"LanguageCode":"fr","ScreenWidth":1280,"ScreenHeight":720,
        "MusicVolume":0.1,"SFXVolume":0,"FpsSetting":0,"ControllerAccept":1,"MobileScreenScale":3})");
    Launch();
    EXPECT_EQ(Engine::Localization::CurrentLanguageCode(), "fr");
    EXPECT_EQ(Screen::Size(), Engine::Vec2(1280.0f, 720.0f));
    EXPECT_EQ(Screen::QualityLevel(), 2);
    // The stored 0 is not taken as it stands: the setting reads 60 afterwards, while the desktop's
    // target rate is 120.
    EXPECT_EQ(Screen::TargetFrameRate(), 120);
    EXPECT_EQ(Settings().FpsSetting, 60);
    EXPECT_EQ(Settings().ShowMouseInputs, OnOff::On) << "what the file lacks is the desktop's default";
    // Volumes are turned into decibels: 20 * log10(0.1) = -20. The logarithm may round, hence the
    // tolerance. Zero has no logarithm and is mapped to -80.
    EXPECT_NEAR(Configuration().MainMixer->Volume("MusicVolume"), -20.0f, 0.001f);
    EXPECT_EQ(Configuration().MainMixer->Volume("SFXVolume"), -80.0f);
    // ControllerAccept 1 moves the confirm action to the east button.
    EXPECT_EQ(Engine::Input::FirstBinding(InputActionIds::UISubmit, Engine::EControllerType::Gamepad)->Element,
              EGamepadElement::East);
    // The number must come back as 0.1 and not with the extra digits that a float shows once
    // widened to double.
    EXPECT_THAT(Files::ReadText(DataFile("Settings.json")), testing::HasSubstr(R"("MusicVolume":0.1,)"));
}

TEST_F(RuntimeTest, APhoneReadsItsSettingsIntoAFreshRecordAndKeepsItsResolution) {
    // TouchInput is left out, so it reads false as in a fresh record. The resolution members are
    // present but must have no effect on a phone, whereas the frame rate is honoured.
    Files::Replace(DataFile("Settings.json"),
                   R"({"ShowResolutionSettings":true,"ScreenWidth":640,"ScreenHeight":480,"FpsSetting":30})");
    LaunchPhone();
    EXPECT_FALSE(Settings().TouchInput);
    EXPECT_FALSE(Settings().ShowResolutionSettings);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST_F(RuntimeTest, DamagedSettingsAreReportedAndReplacedByTheDefaults) {
    // MusicVolume is valid and stands before the member of the wrong type. Reading 0.5 afterwards
    // shows that the file is rejected as a whole and not applied up to the error.
    Files::Replace(DataFile("Settings.json"), R"({"MusicVolume":1,"Speed":"fast"})");
    Launch();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Could not load " + DataFile("Settings.json").string(), testing::_));
    EXPECT_EQ(Settings().MusicVolume, 0.5f);
}

TEST_F(RuntimeTest, AGamepadTakesOverOnAPressAndTheMouseOnARelease) {
    Launch();
    std::vector<EControlScheme> changes;
    Runtime::OnControlschemeChange.Subscribe(Runtime::Instance, [&](EControlScheme to) { changes.push_back(to); });
    const int pad = InputFeed::ConnectGamepad();
    // A stick pushed all the way is no button press, so the scheme must not change.
    InputFeed::SetGamepadElement(pad, EGamepadElement::LeftStickX, 1.0f);
    RunFrames();
    EXPECT_TRUE(changes.empty());

    // The second tap must not announce the gamepad again, the key tap changes nothing, and the
    // mouse button is merely held, so the cursor stays hidden until the release below.
    InputFeed::TapGamepadButton(pad, EGamepadElement::North);
    InputFeed::TapGamepadButton(pad, EGamepadElement::North);
    InputFeed::TapKey(Engine::EKey::A);
    InputFeed::SetMouseButton(Engine::EMouseButton::Left, true);
    RunFrames(8);
    EXPECT_FALSE(Engine::Application::IsCursorVisible());

    InputFeed::SetMouseButton(Engine::EMouseButton::Left, false);
    RunFrames(2);
    EXPECT_TRUE(Engine::Application::IsCursorVisible());
    // Two changes in all, in this order, although five input events were sent.
    EXPECT_EQ(changes, (std::vector{EControlScheme::Gamepad, EControlScheme::Mouse}));

    // With this setting a full mouse click no longer counts: the scheme is Gamepad again, and
    // since the list stays at two entries, subscribers are not told about the switch back.
    Settings().GamepadOnly = true;
    InputFeed::Click({5.0f, 5.0f});
    RunFrames(3);
    EXPECT_EQ(Runtime::CurrentControlScheme, EControlScheme::Gamepad);
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(RuntimeTest, PromptsShowTheControllerInUse) {
    Launch();
    // Hides keyboard prompts unless the caller insists, which the next two checks show.
    Settings().ShowKeyboardHotkeys = OnOff::Off;
    EXPECT_EQ(GlyphOf(InputActionIds::DropClaw), "none");
    EXPECT_EQ(GlyphOf(InputActionIds::DropClaw, true), "glyphs/keys/space");

    const int shapes = InputFeed::ConnectGamepad("First", Engine::EGamepadFamily::Shapes);
    const int unknown = InputFeed::ConnectGamepad("Second", Engine::EGamepadFamily::Generic);
    // The press makes the second pad the one in use, and its generic family gets the lettered
    // glyphs.
    InputFeed::TapGamepadButton(unknown, EGamepadElement::Start);
    RunFrames(2);
    EXPECT_EQ(GlyphOf(InputActionIds::DropClaw), "glyphs/gamepad/a");
    // Moving the mouse takes the prompts away from the second pad. They now follow the pad that
    // was connected first, hence the cross.
    InputFeed::MoveMouse({1.0f, 1.0f});
    RunFrames();
    EXPECT_EQ(GlyphOf(InputActionIds::DropClaw), "glyphs/gamepad/cross");
    // Without pads the prompts fall back to the keyboard, whose hotkeys were switched off above.
    InputFeed::DisconnectGamepad(shapes);
    InputFeed::DisconnectGamepad(unknown);
    RunFrames();
    EXPECT_EQ(GlyphOf(InputActionIds::DropClaw), "none");
}

TEST_F(RuntimeTest, AKeyPromptComesFromAKeyboardSetAndAButtonPromptFromAGamepadSet) {
    Launch();
    const std::vector<const GlyphSet*>& content = Configuration().GlyphSets;
    // Both results are dereferenced straight away, so the game's content must hold a keyboard set
    // and a default set.
    const GlyphSet* keys = *std::ranges::find(content, true, &GlyphSet::IsKeyboard);
    const GlyphSet* letters = *std::ranges::find_if(content, [](const GlyphSet* set) { return set->IsDefault(); });
    const std::string letterGuid = letters->ControllerGUIDs.front();
    const int keyB = static_cast<int>(Engine::EKey::B);
    const int east = static_cast<int>(EGamepadElement::East);
    struct Case {
        std::vector<const GlyphSet*> Sets;
        bool Keyboard;
        std::string Guid;
        int Element;
        std::string Expected;
    };
    // Where both sets are given, the wrong kind comes first, so taking the first set would fail. A
    // keyboard lookup ignores the controller's id, an unknown id falls back to the default gamepad
    // set, and a missing kind gives no glyph instead of one from the other kind.
    for (const Case& test : std::vector<Case>{
             {{letters, keys}, true, letterGuid, keyB, "glyphs/keys/b"},
             {{letters}, true, "", keyB, "none"},
             {{keys, letters}, false, letterGuid, east, "glyphs/gamepad/b"},
             {{keys, letters}, false, "unknown", east, "glyphs/gamepad/b"},
             {{keys}, false, letterGuid, east, "none"},
         }) {
        // A configuration of its own lets the sets vary without touching the loaded one.
        Gameplay::GameConfiguration configuration;
        configuration.GlyphSets = test.Sets;
        const Engine::Sprite* glyph =
            configuration.GetGlyph(test.Keyboard, true, test.Guid, test.Element, Engine::EAxisRange::Full);
        EXPECT_EQ(glyph ? glyph->AssetName() : "none", test.Expected) << test.Sets.size() << " " << test.Guid;
    }
}

TEST_F(RuntimeTest, EveryActionHasAPromptOnEveryController) {
    Launch();
    const auto expectAllPrompts = [] {
        for (const InputActionIds action : Engine::EnumValues<InputActionIds>()) {
            // Compares two truth values: None must have no glyph, and any other action must have
            // one. New actions are covered without a change here.
            EXPECT_EQ(GlyphOf(action) == "none", action == InputActionIds::None) << Engine::EnumName(action);
        }
    };
    expectAllPrompts();
    for (const Engine::EGamepadFamily family : Engine::EnumValues<Engine::EGamepadFamily>()) {
        // Earlier pads stay connected, so the tap is needed to make the new one the pad in use
        // before its prompts are checked.
        InputFeed::TapGamepadButton(InputFeed::ConnectGamepad("Pad", family), EGamepadElement::South);
        RunFrames(2);
        expectAllPrompts();
    }
}

}  // namespace
}  // namespace Platforms
