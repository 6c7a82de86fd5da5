#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/sample_stream.h"

struct OggVorbis_File;

namespace Engine {

/// Decodes an Ogg Vorbis file.
class OggStream final : public SampleStream {
public:
    /// Throws `std::runtime_error` unless the file holds mono or stereo sound.
    explicit OggStream(const std::filesystem::path& file, bool loop = false);

    int Channels() const override;
    int SampleRate() const override;
    size_t Read(std::span<int16_t> samples) override;

    size_t SampleCount() const;
    float Seconds() const;
    void Seek(float seconds);

private:
    std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> _file;
    bool _loop;
};

}  // namespace Engine
