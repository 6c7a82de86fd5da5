#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

class Image;
class Sprite;
class VideoDecoder;
class Voice;

/// Plays an MP4 file with its sound on an image, in real time. Disabling it stops the video and lets go of its last
/// picture, which would otherwise hold a screenful of memory for as long as the scene lasts.
class VideoPlayer final : public Component {
    REFLECT(VideoPlayer, Component);

public:
    Ref<Image> Target;  ///< Keeps the last picture after the end.
    float Volume = 1.0f;
    /// A file turned out to be damaged while it played. The video then counts as finished.
    Event<const std::string&> OnError;

    /// Starts the file, given relative to the content folder. False, with a warning, when it does not open.
    bool Open(const std::filesystem::path& file);
    void Stop();
    bool IsPlaying() const { return _decoder != nullptr; }
    /// It came to its end, rather than being stopped.
    bool IsFinished() const { return _isFinished; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Begin(const std::filesystem::path& file);
    void ReleasePicture();
    /// False once the last picture has had its time.
    bool CatchUp();

    std::shared_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Voice> _sound;
    std::shared_ptr<Sprite> _picture;
    double _time = 0.0;
    bool _isFinished = false;
};

}  // namespace Engine
