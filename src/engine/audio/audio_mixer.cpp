/*
 * Keeps a volume in decibels for each mixer group, found by its parameter name, and turns it into
 * the factor that sources multiply by.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(AudioMixerGroup) {
    FIELD(VolumeParameter).Required();
}

FIELDS(AudioMixer) {
    FIELD(Groups);
}

float AudioMixerGroup::Gain() const {
    constexpr float kDecibelsPerTenfold = 20.0f;
    // 0 dB gives 1 and -20 dB gives 0.1; at -80 dB or below the result is exactly 0.
    return _decibels > AudioMixer::kSilence ? std::pow(10.0f, _decibels / kDecibelsPerTenfold) : 0.0f;
}

void AudioMixer::SetVolume(std::string_view parameter, float decibels) const {
    GroupOf(parameter)._decibels = decibels;
}

float AudioMixer::Volume(std::string_view parameter) const {
    return GroupOf(parameter)._decibels;
}

const AudioMixerGroup& AudioMixer::GroupOf(std::string_view parameter) const {
    // The first group with the name wins. `Groups` must hold no null pointers, as the search reads
    // through each one it passes.
    const auto group = std::ranges::find(Groups, parameter, &AudioMixerGroup::VolumeParameter);
    if (group == Groups.end()) {
        throw std::invalid_argument("The mixer has no parameter " + std::string(parameter));
    }
    return **group;
}

}  // namespace Engine
