#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/event.h"

namespace Engine {

class AudioOutput;

/// Plays the mix on the system's default audio device. Without a device the game is silent, which is no error.
class Speakers {
public:
    /// Raised after an audio device was plugged in or removed.
    static inline Event<> OnDeviceChanged;

    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Moves to the default device if the one in use is gone, or there was none.
    void HandleDeviceChange();

private:
    void OpenDevice();

    std::shared_ptr<AudioOutput> _output;
    uint32_t _device = 0;
};

}  // namespace Engine
