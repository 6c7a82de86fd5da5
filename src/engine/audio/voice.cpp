#include "engine/audio/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <AL/al.h>

#include "engine/audio/audio_output.h"

namespace Engine {
namespace {

/// Together two seconds of stereo, enough to play through the loading of a scene.
constexpr int kStreamBuffers = 12;
constexpr size_t kSamplesPerBuffer = 16'384;
/// Spreads the first filling over a few frames, so that starting music causes no hitch.
constexpr int kMaxBuffersPerUpdate = 3;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(std::shared_ptr<AudioOutput> output, const std::filesystem::path& oggFile, bool loop, float startSeconds)
    : _output(std::move(output)) {
    const ALuint buffer = _output->BufferOf(oggFile);
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(_source, AL_SEC_OFFSET, startSeconds);
}

Voice::Voice(std::shared_ptr<AudioOutput> output, std::unique_ptr<SampleStream> stream)
    : _output(std::move(output)), _stream(std::move(stream)), _streamBuffers(kStreamBuffers) {
    alGenSources(1, &_source);
    alGenBuffers(kStreamBuffers, _streamBuffers.data());
    _freeBuffers = _streamBuffers;
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::Update(const Levels& levels) {
    alSourcef(_source, AL_GAIN, std::max(levels.Gain, 0.0f));
    alSourcef(_source, AL_PITCH, std::max(levels.Pitch, 0.0f));
    alSource3f(_source, AL_POSITION, levels.Pan, 0.0f, -std::sqrt(1.0f - levels.Pan * levels.Pan));
    // A stream also stops when a long frame has starved it.
    const bool mustStart = _stream ? Refill() && Query(_source, AL_SOURCE_STATE) != AL_PLAYING : !_hasStarted;
    if (mustStart) {
        alSourcePlay(_source);
        _hasStarted = true;
    }
}

bool Voice::Refill() {
    for (int played = Query(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
    }
    std::array<int16_t, kSamplesPerBuffer> scratch;
    for (int i = 0; i < kMaxBuffersPerUpdate && !_freeBuffers.empty(); ++i) {
        if (!AudioOutput::FillBuffer(_freeBuffers.back(), *_stream, scratch)) {
            // The last buffers may end at any moment now, and starting again would repeat them.
            return i > 0;
        }
        alSourceQueueBuffers(_source, 1, &_freeBuffers.back());
        _freeBuffers.pop_back();
    }
    return true;
}

}  // namespace Engine
