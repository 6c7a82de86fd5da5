/*
 * Exercises small phone components one at a time in a launched game: the one that applies the
 * sound settings again, the cloud warning and the cloud refresh button. Each test spawns its
 * component, raises the event or state it listens to and looks at what the player would see or
 * hear. The frames run after spawning come before any event is raised.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/speakers.h"
#include "engine/ui/label.h"
#include "mobile/game_state/title_scene_state_interpreter.h"
#include "mobile/services/cloud/cloud_refresh_requester.h"
#include "mobile/services/cloud/cloud_status_display.h"
#include "support/platform_test.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using SupportComponentsTest = PlatformTest;

TEST_F(SupportComponentsTest, ComingBackSetsTheVolumesAgainAndSaysSoOnScreen) {
    LaunchPhone();
    Spawn("AudioDeviceChangedFix: {}");
    RunFrames();
    const Engine::SceneObject& log =
        Spawn("{Template: templates/phone_services/on_screen_log, RuntimeDebugDisplay: {ShowDebug: true}}");
    RunFrames();
    Engine::Application::SetFocused(false);
    Engine::Application::SetPaused(true);
    // Moves the volume while the game is away, so the level expected below can only come from the
    // settings being applied again.
    Configuration().MainMixer->SetVolume("UIVolume", 0.0f);
    Engine::Application::SetPaused(false);
    Engine::Application::SetFocused(true);
    Engine::Speakers::OnDeviceChanged.Raise();
    // -6.02 is 20 * log10(0.5), half the amplitude on a decibel scale.
    EXPECT_NEAR(Configuration().MainMixer->Volume("UIVolume"), -6.02f, 0.01f);
    // The entries follow the order of the calls above: unpausing, focus, device change. Losing the
    // focus and pausing add no entry.
    EXPECT_EQ(log.GetInChildren<Engine::Label>()->Text(),
              "\n___________\nLog - Apply Sound Settings: Pause Resumed"
              "\n___________\nLog - Apply Sound Settings: Focus"
              "\n___________\nLog - Apply Sound Settings: Audio Device Change");
}

TEST_F(SupportComponentsTest, TheCloudWarningOpensByItselfOnlyOnce) {
    LaunchPhone();
    const Engine::SceneObject& title = Spawn("Template: templates/phone_services/title");
    RunFrames(2);
    // In the second round the block returns: the button shows again, but the warning stays closed.
    for (const bool isFirst : {true, false}) {
        CloudStatusDisplay::SetCloudBlockedState(true);
        EXPECT_EQ(title.FindDescendant("Warning")->IsActiveInHierarchy(), isFirst);
        EXPECT_TRUE(title.FindDescendant("WarningButton")->IsActiveInHierarchy());
        CloudStatusDisplay::SetCloudBlockedState(false);
    }
}

TEST_F(SupportComponentsTest, TheRefreshButtonShowsWithTheSaveSlotsAndRestsTenSeconds) {
    LaunchPhone();
    auto& button =
        *Spawn("Template: templates/phone_services/title").FindDescendant("RefreshButton")->Get<UI::ExposedButton>();
    RunFrames(2);
    EXPECT_FALSE(button.IsActiveAndEnabled());
    // Raised by hand, so no real change of screen is needed to bring the button up.
    TitleSceneGameState::TitleSceneStateInterpreter::OnStateChange.Raise(
        TitleSceneGameState::TitleSceneStateInterpreter::UiState::SaveSlotScreen);
    int requests = 0;
    CloudRefreshRequester::OnCloudRefreshRequested.Subscribe(&button, [&] { ++requests; });
    button.OnPointerDown({});
    // The button is held down for 9.9 s and must have asked just once by then.
    RunSeconds(9.9);
    EXPECT_EQ(requests, 1);
    button.OnPointerUp({});
    // Now 10.2 s have passed since the press, so the ten seconds of rest are over.
    RunSeconds(0.3);
    EXPECT_TRUE(button.Interactable);
}

}  // namespace
}  // namespace Mobile
