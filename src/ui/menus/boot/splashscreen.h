#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "platforms/platform.h"

namespace Engine {
class Image;
class Sprite;
class VideoPlayer;
}  // namespace Engine

namespace UI {

struct ImageSource {
    REFLECT_STRUCT(ImageSource);

    const Engine::Sprite* Sprite = nullptr;
    float Duration = 0.0f;
};

/// One cut of a video, for one shape of screen.
struct AspectRatioVideo {
    REFLECT_STRUCT(AspectRatioVideo);

    float AspectRatio = 0.0f;  ///< Width over height.
    float ResolutionWidth = 0.0f;
    float ResolutionHeight = 0.0f;
    std::string VideoClip;  ///< A file below the content folder.
};

struct VideoSource {
    REFLECT_STRUCT(VideoSource);

    std::vector<AspectRatioVideo> AspectRatioVideos;

    /// The cut nearest in shape, and then in height; empty without any.
    std::string GetClip(float screenWidth, float screenHeight) const;
};

struct SplashElement {
    REFLECT_STRUCT(SplashElement);

    enum class SplashType { Image = 0, Video = 1 };

    SplashType Type = SplashType::Image;
    ImageSource SplashImage;
    UI::VideoSource VideoSource;
    bool IsPlatformSpecific = false;
    Platforms::EPlatform ValidPlatform = Platforms::EPlatform::Unknown;
};

/// Plays pictures and videos before the next scene. Once they have been seen to the end, any button skips them.
class Splashscreen final : public Engine::Component {
    REFLECT(Splashscreen, Engine::Component);

protected:
    void Start() override;

private:
    void Update() override;
    Engine::Task PlaySequence();
    Engine::Task PlayImage(ImageSource source) const;
    Engine::Task PlayVideo(std::string clip) const;

    std::vector<SplashElement> _splashElements;
    Engine::Ref<Engine::Image> _imageDisplay;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    std::string _nextSceneName;
    std::shared_ptr<Engine::SceneLoad> _loadSceneAsync;
    bool _isFirstBoot = true;
};

}  // namespace UI
