/*
 * Connects the mixer to an SDL audio device, whose callback pulls samples from the `AudioOutput`
 * on SDL's own thread. Both are opened together, and if either fails neither is kept and `_device`
 * stays 0.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

/// About 20 ms.
constexpr Uint16 kFramesPerCallback = 1'024;

// SDL counts bytes: 1,024 stereo frames arrive as 8,192 bytes, or 2,048 floats.
void RenderInto(void* output, Uint8* bytes, int byteCount) {
    static_cast<AudioOutput*>(output)->Render({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

}  // namespace

Speakers::Speakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        OpenDevice();
    }
    if (_device == 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
    // The devices that were there all along are announced too, and are no change.
    SDL_FlushEvent(SDL_AUDIODEVICEADDED);
}

Speakers::~Speakers() {
    // Closing the device ends the callbacks, so it must come before `_output` is released.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::HandleDeviceChange() {
    // SDL also reports an id of 0 as stopped, so this covers having had no device.
    if (SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED) {
        SDL_CloseAudioDevice(_device);
        OpenDevice();
    }
    OnDeviceChanged.Raise();
}

void Speakers::OpenDevice() {
    // After a device is lost, `_output` still holds the old mixer, so `Open` returns it and its
    // voices carry on.
    _output = AudioOutput::Open();
    SDL_AudioSpec format{};
    format.freq = AudioOutput::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = AudioOutput::kChannels;
    format.samples = kFramesPerCallback;
    format.callback = RenderInto;
    format.userdata = _output.get();
    _device = _output ? SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0) : 0;
    if (_device == 0) {
        _output.reset();
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, SDL_FALSE);
}

}  // namespace Engine
