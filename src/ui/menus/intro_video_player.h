#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/settings/video_setting.h"

namespace Engine {
class CanvasGroup;
class VideoPlayer;
}  // namespace Engine

namespace UI {

class ExposedButton;

/// Plays the story's videos over the whole screen. One that cannot be played counts as watched.
class IntroVideoPlayer final : public Engine::Component {
    REFLECT(IntroVideoPlayer, Engine::Component);

public:
    Engine::Ref<ExposedButton> SkipButton;
    Engine::Ref<Engine::VideoPlayer> VideoPlayer;
    Engine::Ref<Engine::CanvasGroup> Canvas;
    Engine::Ref<Engine::CanvasGroup> LoadingCanvas;  ///< Lies under the picture.
    /// Raised once for each video, never inside `PlayVideo`.
    Engine::Event<> OnFinished;
    bool Finished = false;

    /// Starts the video at once. The caller shows this object beforehand, and hides it on `OnFinished`.
    void PlayVideo(Gameplay::EVideoType video);
    /// Plays the video in place of the music, unless the game lacks it or the player has switched videos off.
    Engine::Task PlayAndWait(Gameplay::EVideoType video);
    void Skip();
    void EndVideo();
    static void ResetSleepTimeout();
    /// From where it takes over after a video.
    static void PlayMainTheme();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Update() override;

    bool _skipped = false;
    bool _started = false;
};

}  // namespace UI
