#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/sample_stream.h"

namespace Engine {

class AudioOutput;

/// One sound in the mix. It starts at the first `Update` and falls silent when destroyed.
class Voice {
public:
    struct Levels {
        float Gain = 1.0f;
        float Pitch = 1.0f;
        float Pan = 0.0f;  ///< From -1, left, to 1. Only mono sounds can be placed.
    };

    /// Plays a short file from memory.
    Voice(std::shared_ptr<AudioOutput> output, const std::filesystem::path& oggFile, bool loop, float startSeconds);
    /// Decodes while it plays, a couple of seconds ahead.
    Voice(std::shared_ptr<AudioOutput> output, std::unique_ptr<SampleStream> stream);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Call every frame.
    void Update(const Levels& levels);

private:
    /// Queues more of the stream. False once it has all been queued.
    bool Refill();

    std::shared_ptr<AudioOutput> _output;
    std::unique_ptr<SampleStream> _stream;
    unsigned _source = 0;
    std::vector<unsigned> _streamBuffers;
    std::vector<unsigned> _freeBuffers;
    bool _hasStarted = false;
};

}  // namespace Engine
