/*
 * Plays a list of pictures and videos one after another while the next scene loads in the
 * background. Start reads whether this is the first boot and starts the sequence, which awaits
 * each element in turn and finally lets the scene activate. Update can give that permission
 * earlier, but not on a first boot.
 */
#include "ui/menus/boot/splashscreen.h"

#include "engine/app/preferences.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/video/video_player.h"
#include "platforms/runtime.h"

namespace UI {
namespace {

constexpr const char* kFirstBootPreference = "FirstBoot";
constexpr float kStartScale = 0.85f;
constexpr float kEndScale = 0.95f;
constexpr float kFadeShare = 0.2f;

}  // namespace

FIELDS(ImageSource) {
    FIELD(Sprite);
    FIELD(Duration);
}

FIELDS(AspectRatioVideo) {
    FIELD(AspectRatio);
    FIELD(ResolutionWidth);
    FIELD(ResolutionHeight);
    FIELD(VideoClip).Required();
}

FIELDS(VideoSource) {
    FIELD(AspectRatioVideos);
}

FIELDS(SplashElement) {
    FIELD(Type);
    FIELD(SplashImage);
    FIELD(VideoSource);
    FIELD(IsPlatformSpecific);
    FIELD(ValidPlatform);
}

FIELDS(Splashscreen) {
    FIELD(_splashElements);
    FIELD(_imageDisplay).Required();
    FIELD(_videoPlayer).Required();
    FIELD(_nextSceneName).Required();
}

std::string VideoSource::GetClip(float screenWidth, float screenHeight) const {
    // Pairs compare their first members first, so height decides only between cuts equally near in
    // shape. On a screen of 1600 by 800, two cuts of ratio 2.0 with heights 720 and 1440 are 80
    // and 640 off, so the first wins. A cut of ratio 1.5 loses to both, even at height 800.
    const auto best = std::ranges::min_element(AspectRatioVideos, {}, [&](const AspectRatioVideo& video) {
        return std::pair(std::abs(screenWidth / screenHeight - video.AspectRatio),
                         std::abs(screenHeight - video.ResolutionHeight));
    });
    return best == AspectRatioVideos.end() ? "" : best->VideoClip;
}

void Splashscreen::Start() {
    // Without a stored value the default of 1 makes this a first boot.
    _isFirstBoot = Engine::Preferences::GetInt(kFirstBootPreference, 1) == 1;
    _imageDisplay->Owner().SetActive(false);
    StartTask(PlaySequence());
}

void Splashscreen::Update() {
    if (!_isFirstBoot && Engine::Input::AnyButtonDown()) {
        _loadSceneAsync->AllowActivation = true;
    }
}

Engine::Task Splashscreen::PlaySequence() {
    _loadSceneAsync = Engine::Scenes::Load(_nextSceneName);
    // Holds the scene back, however quickly it loads, until the sequence ends or a button is
    // pressed.
    _loadSceneAsync->AllowActivation = false;
    const Platforms::EPlatform platform = Platforms::Runtime::DecideCurrentPlatform();
    for (const SplashElement& element : _splashElements) {
        if (element.IsPlatformSpecific && Platforms::EPlatformExtensions::IsNot(platform, element.ValidPlatform)) {
            continue;
        }
        if (element.Type == SplashElement::SplashType::Image) {
            co_await PlayImage(element.SplashImage);
        } else {
            co_await PlayVideo(element.VideoSource.GetClip(Engine::Screen::Size().x, Engine::Screen::Size().y));
        }
    }
    // Reached only after the last element, so a first showing that is broken off cannot be skipped
    // next time either.
    Engine::Preferences::SetInt(kFirstBootPreference, 0);
    Engine::Preferences::Save();
    _loadSceneAsync->AllowActivation = true;
}

Engine::Task Splashscreen::PlayImage(ImageSource source) const {
    using namespace Engine::Tweens;
    Engine::SceneObject& display = _imageDisplay->Owner();
    if (auto* fitter = display.Get<Engine::AspectFitter>()) {
        fitter->SetRatio(source.Sprite->PixelSize().x / source.Sprite->PixelSize().y);
    }
    auto& group = display.GetOrAdd<Engine::CanvasGroup>();
    _imageDisplay->SetSprite(source.Sprite);
    // Alpha and scale are reset before the object is activated, or the picture could appear at
    // full strength or at the scale where the previous one ended.
    group.Alpha = 0.0f;
    display.SetLocalScale(Engine::Vec2(kStartScale));
    display.SetActive(true);

    // For a duration of 3 the fade takes 0.6: in from 0 to 0.6 and out from 2.4 to 3, while the
    // scale grows from 0.85 to 0.95 throughout.
    const float fade = kFadeShare * source.Duration;
    co_await Sequence(display)
        .Insert(0.0f, Scale(display, kEndScale, source.Duration).SetEase(Engine::EEase::Linear))
        .Insert(0.0f, Field(group, group.Alpha, 1.0f, fade).SetEase(Engine::EEase::InQuad))
        .Insert(source.Duration - fade, Field(group, group.Alpha, 0.0f, fade).SetEase(Engine::EEase::OutQuad));
    display.SetActive(false);
}

Engine::Task Splashscreen::PlayVideo(std::string clip) const {
    // With no clip, or one that does not open, the task ends at once and the sequence moves on.
    if (!clip.empty() && _videoPlayer->Open(clip)) {
        co_await Engine::Until([this] { return !_videoPlayer->IsPlaying(); });
        _videoPlayer->Target->SetSprite(nullptr);
    }
}

}  // namespace UI
