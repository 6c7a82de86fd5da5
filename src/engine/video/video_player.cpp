/*
 * Plays a video against the real-time clock. Open stops whatever was playing, and Begin then
 * decodes the first picture, shows it on Target and starts the sound. Each Update adds to _time
 * and has CatchUp decode until the picture fits it. _decoder doubles as the playing flag, so Stop
 * ends playback by dropping it, while _picture stays until ReleasePicture or the next Begin.
 */
#include "engine/video/video_player.h"

#include <stdexcept>

#include <malloc.h>

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/voice.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/video/video_decoder.h"

namespace Engine {
namespace {

Bitmap CurrentPicture(VideoDecoder& decoder) {
    Bitmap pixels(decoder.Width(), decoder.Height());
    // The cast comes first so that the whole product is computed as size_t and not as int.
    decoder.CopyPicture({pixels.At(0, 0), static_cast<size_t>(pixels.Width()) * pixels.Height() * Bitmap::kChannels});
    return pixels;
}

}  // namespace

FIELDS(VideoPlayer) {
    FIELD(Target).Required();
    FIELD(Volume);
}

bool VideoPlayer::Open(const std::filesystem::path& file) {
    Stop();
    try {
        Begin(Content().Folder() / file);
    } catch (const std::exception& error) {
        Log::Warning("Could not open the video: {}", error.what());
        // Begin may have set _decoder before it threw, and IsPlaying would then answer true.
        Stop();
    }
    return IsPlaying();
}

void VideoPlayer::Stop() {
    _sound.reset();
    const bool wasOpen = _decoder != nullptr;
    _decoder.reset();
    if (wasOpen) {
        // The decoder's pictures are large enough that the allocator keeps their pages for the next ones, which may
        // be an hour away: give them back.
        malloc_trim(0);
    }
    _time = 0.0;
    _isFinished = false;
}

void VideoPlayer::Update() {
    if (!IsPlaying()) {
        return;
    }
    _time += Time::RealDelta();
    try {
        if (_sound) {
            _sound->Update({.Gain = Volume});
        }
        if (CatchUp()) {
            return;
        }
    } catch (const std::exception& error) {
        // Falls through to the same ending as a video that has run out.
        OnError.Raise(error.what());
    }
    Stop();
    // Must follow Stop, which clears the flag.
    _isFinished = true;
}

void VideoPlayer::OnDisable() {
    Stop();
    ReleasePicture();
}

void VideoPlayer::OnDestroy() {
    ReleasePicture();
}

void VideoPlayer::ReleasePicture() {
    // The image was given a raw pointer, so it is cleared before the sprite is let go.
    if (Target && _picture) {
        Target->SetSprite(nullptr);
    }
    _picture.reset();
}

void VideoPlayer::Begin(const std::filesystem::path& file) {
    // Looked for first, which spares loading the decoder for nothing.
    if (!Files::Exists(file)) {
        throw std::runtime_error(file.string() + " is missing");
    }
    _decoder = VideoDecoder::Open(file);
    // Decoded at once, so that there is a picture to show and an end time for CatchUp to compare
    // with.
    if (!_decoder->Advance()) {
        throw std::runtime_error(file.string() + " has no pictures");
    }
    // The old sprite is held until the image has been given the new one.
    const std::shared_ptr<Sprite> previous = std::exchange(_picture, Sprite::FromBitmap(CurrentPicture(*_decoder)));
    Target->SetSprite(_picture.get());
    // Without an output or a sound track the video plays silently.
    if (std::shared_ptr<AudioOutput> output = AudioOutput::Current()) {
        if (std::unique_ptr<SampleStream> sound = _decoder->OpenSound()) {
            _sound = std::make_shared<Voice>(std::move(output), std::move(sound));
        }
    }
}

bool VideoPlayer::CatchUp() {
    // With pictures ending at 0.04, 0.08 and 0.12 and _time at 0.10, the first is over, the second
    // is decoded and skipped, and the third is shown.
    if (_time < _decoder->PictureEndTime()) {
        return true;
    }
    // Pictures that a slow frame has missed are decoded, but not converted.
    do {
        if (!_decoder->Advance()) {
            return false;
        }
    } while (_time >= _decoder->PictureEndTime());
    // Overwritten in place, so the sprite that Target was given remains the same object.
    _picture->Overwrite(CurrentPicture(*_decoder));
    return true;
}

}  // namespace Engine
