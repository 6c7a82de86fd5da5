#pragma once

#include <filesystem>
#include <optional>

#include "engine/assets/asset.h"

namespace Engine {

/// A sound file, named by its path under `content/audio/` without `.ogg`.
class AudioClip final : public Asset {
    REFLECT(AudioClip, Asset);

public:
    AudioClip() = default;
    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }
    /// In seconds; 0, with an error logged, when the file is unreadable.
    float Length() const;
    /// Long clips are decoded while they play, short ones once.
    bool IsStreamed() const;

private:
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

}  // namespace Engine
