#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

namespace Platforms {

class SoundEffectSetting;

/// Plays sound effects on pooled sources. A null setting plays nothing and gives no source.
class AudioSystem {
public:
    /// The source goes back to the pool by itself. A sound whose volume is drawn as 0 gives none.
    static Engine::Ref<Engine::AudioSource> PlaySoundEffect(const SoundEffectSetting* setting,
                                                            Engine::Vec2 position = {}, float delay = 0.0f);
    /// The source is the caller's until it hands it to `StopSoundLoop`.
    static Engine::Ref<Engine::AudioSource> StartSoundLoop(const SoundEffectSetting* setting,
                                                           Engine::Vec2 position = {});
    /// Accepts an empty handle. Forget the handle afterwards: the source will play other sounds.
    static void StopSoundLoop(Engine::Ref<Engine::AudioSource> sound);
};

}  // namespace Platforms
