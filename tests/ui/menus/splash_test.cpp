/*
 * Tests the boot splash from three sides: the whole program started in a sandbox, a splash screen
 * spawned alone from an inline scene description, and a clip source asked directly for its best
 * match. The first test keeps one sandbox through three launches, because what an earlier launch
 * left behind decides whether a key press may end the splash.
 */
#include "engine/app/preferences.h"
#include "engine/input/input_feed.h"
#include "engine/ui/canvas_group.h"
#include "playtest/harness/sandbox.h"
#include "support/engine_test.h"
#include "ui/menus/boot/splashscreen.h"

namespace UI {
namespace {

TEST(Boot, OnlyALaterStartLetsAButtonSkipTheSplash) {
    Playtest::Sandbox box;
    const auto sceneAfterAPress = [&box] {
        box.Launch();
        box.RunSeconds(0.3);
        Engine::InputFeed::TapKey(Engine::EKey::Space);
        box.RunSeconds(0.1);
        return Engine::Scenes::ActiveName();
    };
    EXPECT_EQ(sceneAfterAPress(), "SplashScene");
    EXPECT_FALSE(Engine::Scenes::Find("BootScene"));
    box.Quit();
    // The first launch was quit in mid-splash, so this one still cannot be skipped. Awaiting the
    // title afterwards is what lets the third launch skip.
    EXPECT_EQ(sceneAfterAPress(), "SplashScene") << "it was not seen to its end";
    box.Await("the title", [] { return Engine::Scenes::ActiveName() == "StartScene"; });
    box.Quit();
    EXPECT_EQ(sceneAfterAPress(), "StartScene");
    EXPECT_THAT(box.Errors(), testing::IsEmpty());
}

using Splash = EngineTest;

TEST_F(Splash, PassesOverUnreadableClipsAndOtherPlatformsAndFadesItsPicture) {
    const Engine::SceneObject& screen = Spawn(R"(
Splashscreen:
  ImageDisplay: Picture
  VideoPlayer: Film
  NextSceneName: StartScene
  SplashElements:
    - {Type: Video}
    - {Type: Video, VideoSource: {AspectRatioVideos: {VideoClip: project.yaml}}}
    - {SplashImage: {Sprite: menus/logo, Duration: 9}, IsPlatformSpecific: true, ValidPlatform: Windows}
    - {SplashImage: {Sprite: menus/logo, Duration: 2}}
Children:
  Film: {Image: {}, VideoPlayer: {Target: .}}
  Picture: {Image: {}, CanvasGroup: {}})");
    const Engine::SceneObject& picture = *screen.Find("Picture");
    // The first three elements are passed over, so the 2 s picture starts at once and 1.8 s falls
    // within its fade.
    RunSeconds(1.0);
    EXPECT_EQ(picture.Get<Engine::CanvasGroup>()->Alpha, 1.0f);
    EXPECT_NEAR(picture.LocalScale().x, 0.9f, 0.005f);
    RunSeconds(0.8);
    EXPECT_NEAR(picture.Get<Engine::CanvasGroup>()->Alpha, 0.25f, 0.1f);
}

TEST(SplashClip, IsTheNearestInShapeAndThenInHeight) {
    // 1080 / 2400 = 0.45 rules out "wide", height 2400 rules out "small", and the earlier of two
    // equals wins.
    const VideoSource source{{{0.5625f, 0.0f, 2400.0f, "wide"},
                              {0.45f, 0.0f, 1920.0f, "small"},
                              {0.45f, 0.0f, 2400.0f, "exact"},
                              {0.45f, 0.0f, 2400.0f, "later"}}};
    EXPECT_EQ(source.GetClip(1080.0f, 2400.0f), "exact");
}

}  // namespace
}  // namespace UI
