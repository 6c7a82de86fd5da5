/*
 * Describes how one sound effect is played: its clip or clips, its volume and pitch, and how it
 * fades with distance. AudioSystem copies these values to a source each time it starts the sound.
 */
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_source.h"
#include "utils/range.h"

namespace Platforms {

class SoundEffectSetting final : public Engine::Asset {
    REFLECT(SoundEffectSetting, Engine::Asset);

public:
    const Engine::AudioClip* Clip = nullptr;
    bool RandomClip = false;  ///< Plays one of `Clips` instead.
    std::vector<const Engine::AudioClip*> Clips;
    const Engine::AudioMixerGroup* Group = nullptr;
    int Priority = 128;
    // A value is drawn from each range for every playback; equal ends, as here, give no variation.
    Utils::Range Volume{1.0f, 1.0f};
    Utils::Range Pitch{1.0f, 1.0f};
    // Applies to sounds played once; loops keep the pitch drawn from the range.
    bool UseTimescaleAsPitch = false;

    bool Is2DSound = true;
    Engine::EAudioRolloff VolumeRolloff = Engine::EAudioRolloff::Logarithmic;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    Engine::Curve CustomRolloff;

    // True while the custom curve has no effect: for 2D sounds, and for 3D sounds with another
    // rolloff.
    bool HideCustomRolloff() const { return Is2DSound || VolumeRolloff != Engine::EAudioRolloff::Custom; }
};

}  // namespace Platforms
