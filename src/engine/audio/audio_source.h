#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class Voice;

enum class EAudioRolloff { Logarithmic = 0, Linear = 1, Custom = 2 };

/// Plays a clip, in real time whatever the time scale. It keeps time without an audio device too, so a headless game
/// behaves the same. Disabling it stops the sound. The listener stands at the world's origin.
class AudioSource final : public Component {
    REFLECT(AudioSource, Component);

public:
    const AudioClip* Clip = nullptr;
    const AudioMixerGroup* Group = nullptr;
    float Volume = 1.0f;
    float Pitch = 1.0f;  ///< Also the speed: at 0.5 the clip takes twice as long.
    bool Loop = false;
    int Priority = 128;  ///< When too many sounds play, those with the highest numbers give way.

    float SpatialBlend = 0.0f;  ///< At 0 the position does not matter; at 1 it pans and fades the sound.
    EAudioRolloff Rolloff = EAudioRolloff::Logarithmic;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    Curve CustomRolloff;  ///< The gain over the distance, from 0 to 1 at `MaxDistance`.

    /// Starts the clip anew, `startSeconds` into it.
    void Play(float startSeconds = 0.0f);
    void PlayDelayed(float delaySeconds);
    void Stop();
    /// Also true while waiting for a delayed start.
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the clip.
    float PlaybackTime() const { return _time; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void StartVoice();
    void ReleaseVoice();
    void UpdateVoice();
    bool MakeRoomForVoice() const;
    float GainAt(float distance) const;

    std::shared_ptr<Voice> _voice;
    bool _isPlaying = false;
    bool _hasBegun = false;
    float _delay = 0.0f;
    float _time = 0.0f;
};

}  // namespace Engine
