#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class AudioSource;
}

namespace Platforms {
class SoundEffectSetting;
}

namespace Gameplay {

/// A looping sound that a machine's part owns. Its owner stops it; without a sound, every call does nothing.
class SoundLoop {
public:
    void Start(const Platforms::SoundEffectSetting* setting, Engine::Vec2 position);
    void StartSilent(const Platforms::SoundEffectSetting* setting, Engine::Vec2 position);
    void Stop();

    /// Switches between silence and the volume that was drawn at the start.
    void SetAudible(bool audible) const;
    /// For a motor, in each physics step: swells while it covers distance, and is silent the moment it does not.
    void FollowMotion(float distance) const;

private:
    Engine::Ref<Engine::AudioSource> _source;
    float _defaultVolume = 0.0f;
};

}  // namespace Gameplay
