#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// A channel of the mixer: all sources that play through it share its volume.
class AudioMixerGroup final : public Asset {
    REFLECT(AudioMixerGroup, Asset);

public:
    std::string VolumeParameter;

    /// The factor by which it scales its sources.
    float Gain() const;

private:
    friend class AudioMixer;

    mutable float _decibels = 0.0f;
};

class AudioMixer final : public Asset {
    REFLECT(AudioMixer, Asset);

public:
    /// At this volume a group is mute.
    static constexpr float kSilence = -80.0f;

    std::vector<const AudioMixerGroup*> Groups;

    /// Sets the volume of the group with this parameter; 0 dB leaves its sources as they are.
    void SetVolume(std::string_view parameter, float decibels) const;
    float Volume(std::string_view parameter) const;

private:
    /// Throws `std::invalid_argument` when there is none.
    const AudioMixerGroup& GroupOf(std::string_view parameter) const;
};

}  // namespace Engine
