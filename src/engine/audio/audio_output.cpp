/*
 * Mixes through an OpenAL loopback device, which plays nothing itself: the caller pulls finished
 * samples out with `Render`. `Open` starts the device and makes its context current, which the
 * other OpenAL calls rely on. Whole files are decoded once and their buffers kept by path until
 * the output is destroyed.
 */
#include "engine/audio/audio_output.h"

#include <array>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

// Being weak, it does not keep the output alive: once the last owner lets go, `Open` starts a new
// one.
std::weak_ptr<AudioOutput>& Opened() {
    static std::weak_ptr<AudioOutput> output;
    return output;
}

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::Open() {
    if (std::shared_ptr<AudioOutput> existing = Current()) {
        return existing;
    }
    // Pairs of name and value, ended by 0. They must agree with `Render`, which hands over
    // interleaved stereo floats.
    constexpr std::array kAttributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    std::shared_ptr<AudioOutput> output(new AudioOutput());
    output->_device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (output->_device != nullptr) {
        output->_context = alcCreateContext(output->_device, kAttributes.data());
    }
    // On failure the destructor closes whatever had been opened.
    if (output->_context == nullptr || alcMakeContextCurrent(output->_context) == ALC_FALSE) {
        Log::Warning("The sound mixer did not start; the game will be silent");
        return nullptr;
    }
    // Sources work out their own roll-off, which may be a hand-drawn curve.
    alDistanceModel(AL_NONE);
    Opened() = output;
    return output;
}

std::shared_ptr<AudioOutput> AudioOutput::Current() {
    return Opened().lock();
}

AudioOutput::~AudioOutput() {
    // The order matters: buffers need the current context, and the context must be gone before its
    // device closes.
    for (const auto& [file, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    if (_context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device != nullptr) {
        alcCloseDevice(_device);
    }
}

void AudioOutput::Render(std::span<float> samples) {
    // OpenAL counts frames, not samples: 2,048 floats are 1,024 stereo frames.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / kChannels));
}

unsigned AudioOutput::BufferOf(const std::filesystem::path& oggFile) {
    if (const auto known = _buffers.find(oggFile); known != _buffers.end()) {
        return known->second;
    }
    // Opened before the map entry is made, so a file that throws leaves no entry behind.
    OggStream stream(oggFile);
    std::vector<int16_t> samples(stream.SampleCount());
    ALuint& buffer = _buffers[oggFile];
    alGenBuffers(1, &buffer);
    FillBuffer(buffer, stream, samples);
    return buffer;
}

bool AudioOutput::FillBuffer(unsigned buffer, SampleStream& stream, std::span<int16_t> scratch) {
    const size_t count = stream.Read(scratch);
    // OpenAL copies the samples, so `scratch` can be reused at once.
    alBufferData(buffer, stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, scratch.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), stream.SampleRate());
    return count > 0;
}

}  // namespace Engine
