/*
 * Plays a video and makes sure that it ends exactly once, whether it runs out, is skipped or
 * fails. `Skip` only stops the player and sets a flag; `Update` notices that, or the natural end,
 * and calls `EndVideo`. `PlayAndWait` wraps this for coroutines, stopping the music before and
 * starting the main theme after, and waits on `Finished`.
 */
#include "ui/menus/intro_video_player.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/video/video_player.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/music_player.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

using Platforms::Runtime;

constexpr float kFadeOutSeconds = 1.0f;
constexpr float kMusicStopSeconds = 0.01f;
constexpr float kThemeResumeSeconds = 20.5f;

// The configuration must list the video, and the player must have left the setting for skipping
// videos off.
bool ShouldPlay(Gameplay::EVideoType video) {
    const std::vector<Gameplay::VideoSetting>& videos = Runtime::Configuration->Videos;
    return std::ranges::find(videos, video, &Gameplay::VideoSetting::Type) != videos.end() &&
           Runtime::Settings->ActiveSettings.SkipIntroVideo == Platforms::OnOff::Off;
}

}  // namespace

FIELDS(IntroVideoPlayer) {
    FIELD(SkipButton).Required();
    FIELD(VideoPlayer).Required();
    FIELD(Canvas).Required();
    FIELD(LoadingCanvas).Required();
}

void IntroVideoPlayer::PlayVideo(Gameplay::EVideoType video) {
    Engine::Log::Info("Play Video: {}", Engine::EnumName(video));
    _started = true;
    _skipped = false;
    Finished = false;
    VideoPlayer->Volume =
        Runtime::Configuration->AudioSettings->IntroVolume * Runtime::Settings->ActiveSettings.MusicVolume;
    if (!VideoPlayer->Open(fmt::format("video/Videos/{}.mp4", Engine::EnumName(video)))) {
        // The next `Update` ends the video, so a file that does not open still raises
        // `OnFinished`, after this method has returned.
        Skip();
        return;
    }
    // A fade left over from the video before would go on pulling the alpha down to 0.
    Engine::Tweens::Kill(*Canvas);
    Canvas->BlocksPointer = true;
    Canvas->Alpha = 1.0f;
    LoadingCanvas->Alpha = 1.0f;
    SkipButton->Owner().SetActive(true);
    Engine::Application::SetKeepScreenAwake(true);
}

Engine::Task IntroVideoPlayer::PlayAndWait(Gameplay::EVideoType video) {
    if (!ShouldPlay(video)) {
        co_return;
    }
    Runtime::Instance->MusicPlayer->StopCurrentMusic(kMusicStopSeconds);
    Owner().SetActive(true);
    PlayVideo(video);
    co_await Engine::Until([this] { return Finished; });
    Owner().SetActive(false);
    PlayMainTheme();
}

void IntroVideoPlayer::PlayMainTheme() {
    Runtime::Instance->MusicPlayer->PlayStandaloneMusic(Runtime::Configuration->AudioSettings->MainTheme, true,
                                                        Platforms::MusicPlayer::kDefaultCrossFade, kThemeResumeSeconds);
}

void IntroVideoPlayer::Skip() {
    ResetSleepTimeout();
    _skipped = true;
    VideoPlayer->Stop();
}

void IntroVideoPlayer::EndVideo() {
    ResetSleepTimeout();
    SkipButton->Owner().SetActive(false);
    Finished = true;
    VideoPlayer->Stop();
    Engine::Tweens::Field(*Canvas, Canvas->Alpha, 0.0f, kFadeOutSeconds).UseRealTime();
    Canvas->BlocksPointer = false;
    // Raised last, so that a listener may start another video without having its fresh state
    // overwritten here.
    OnFinished.Raise();
}

void IntroVideoPlayer::ResetSleepTimeout() {
    Engine::Application::SetKeepScreenAwake(false);
}

void IntroVideoPlayer::OnCreate() {
    VideoPlayer->OnError.Subscribe(this, [this](const std::string& message) {
        Engine::Log::Error("{}", message);
        Skip();
    });
}

void IntroVideoPlayer::OnDisable() {
    // Hiding the object in mid-video also stops `Update`, which would have ended it, so the screen
    // lock and the player are released here too.
    ResetSleepTimeout();
    VideoPlayer->Stop();
    Engine::Tweens::Kill(*Canvas, true);
}

void IntroVideoPlayer::Update() {
    if (SkipButton->Clicked()) {
        Skip();
    }
    // `Finished` keeps a late click on the skip button from ending the same video twice.
    if (_started && !Finished && (_skipped || VideoPlayer->IsFinished())) {
        EndVideo();
    }
}

}  // namespace UI
