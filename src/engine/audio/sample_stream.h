#pragma once

#include <cstdint>
#include <span>

namespace Engine {

/// Sound that is decoded piece by piece, as interleaved 16-bit samples.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    /// 1 or 2.
    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    /// Fills `samples` and gives their number, which falls short only at the end of the sound.
    virtual size_t Read(std::span<int16_t> samples) = 0;
};

}  // namespace Engine
