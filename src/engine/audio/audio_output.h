#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/sample_stream.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

/// Mixes all voices into one stereo signal. While none exists the game is silent, and its sounds only keep time.
class AudioOutput {
public:
    static constexpr int kSampleRate = 48'000;
    static constexpr int kChannels = 2;

    /// Empty, with a warning, when the mixer cannot start. There is one output at a time, shared with its voices.
    static std::shared_ptr<AudioOutput> Open();
    static std::shared_ptr<AudioOutput> Current();

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Mixes the next interleaved samples. The only call that may come from another thread.
    void Render(std::span<float> samples);
    /// The whole decoded file, read on first use.
    unsigned BufferOf(const std::filesystem::path& oggFile);
    /// Loads as much of the stream as `scratch` holds into a buffer. False when the stream had ended.
    static bool FillBuffer(unsigned buffer, SampleStream& stream, std::span<int16_t> scratch);

private:
    AudioOutput() = default;

    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
    std::map<std::filesystem::path, unsigned> _buffers;
};

}  // namespace Engine
