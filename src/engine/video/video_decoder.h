#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/sample_stream.h"

namespace Engine {

/// Reads the pictures of a video file in order. The implementation lives in a module that is loaded on first use,
/// because merely linking its libraries would slow down every start of the game.
class VideoDecoder {
public:
    /// Throws `std::runtime_error` when the module or the file cannot be opened.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);

    virtual ~VideoDecoder() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Decodes the next picture. False at the end of the video; throws when the file is damaged.
    virtual bool Advance() = 0;
    /// When the current picture gives way to the next, in seconds from the start.
    virtual double PictureEndTime() const = 0;
    /// Writes the current picture as RGBA rows from the top.
    virtual void CopyPicture(std::span<uint8_t> rgba) = 0;
    /// Empty for a silent video.
    virtual std::unique_ptr<SampleStream> OpenSound() const = 0;
};

}  // namespace Engine

/// The module's one entry point. The caller owns the result.
extern "C" Engine::VideoDecoder* TinTalonOpenVideo(const char* file);
