/*
 * Plays sound effects through audio sources taken from an object pool. TakeSource spawns a source
 * and sets it up from the setting, because a reused one may still carry the values of its last
 * sound. PlaySoundEffect then plays it once and starts a task that gives it back, while
 * StartSoundLoop leaves that to its caller. Both paths return the source through StopSoundLoop.
 */
#include "platforms/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/scene/object_pool.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/sound_effect_setting.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "utils/array_utils.h"

namespace Platforms {
namespace {

using Engine::AudioSource;
using Engine::Ref;

// Added to the computed length of a sound, so that a source is not taken back at the very moment
// its sound ends.
constexpr float kSecondsBeforeReuse = 1.0f;
/// A sound pitched by a paused game's time scale would never end.
constexpr float kSlowestPitch = 0.1f;

Ref<AudioSource> TakeSource(const SoundEffectSetting& setting, Engine::Vec2 position, float volume,
                            Engine::SceneObject* parent) {
    const Ref<AudioSource> source = Engine::ObjectPool::Spawn(Runtime::Configuration->SoundEffectTemplate, parent);
    source->Owner().SetPosition(position);
    // The clip can be null here; PlaySoundEffect then counts its length as 0.
    source->Clip = setting.RandomClip ? Utils::ArrayUtils::RandomOrDefault(setting.Clips) : setting.Clip;
    source->Group = setting.Group;
    source->Volume = volume;
    source->Pitch = setting.Pitch.Random();
    source->Priority = setting.Priority;
    source->SpatialBlend = setting.Is2DSound ? 0.0f : 1.0f;
    source->Rolloff = setting.VolumeRolloff;
    source->MinDistance = setting.MinDistance;
    source->MaxDistance = setting.MaxDistance;
    source->CustomRolloff = setting.CustomRolloff;
    if (Runtime::Settings) {
        Runtime::Settings->ApplySoundSettings();
    }
    return source;
}

/// In real time, like the sound itself: the game's speed must not cut it short.
Engine::Task ReturnToPool(Ref<AudioSource> source, float seconds) {
    co_await Engine::RealSeconds(seconds);
    AudioSystem::StopSoundLoop(source);
}

}  // namespace

Ref<AudioSource> AudioSystem::PlaySoundEffect(const SoundEffectSetting* setting, Engine::Vec2 position, float delay) {
    // The volume is drawn once, so that the value tested is also the value played. A null setting
    // counts as 0 and leaves by the same return.
    const float volume = setting ? setting->Volume.Random() : 0.0f;
    if (volume <= 0.0f) {
        return nullptr;
    }
    // Outside the scene, so that the click that leaves a scene is heard to its end.
    Engine::SceneObject* parent = Runtime::Instance ? &Runtime::Instance->Owner() : nullptr;
    const Ref<AudioSource> source = TakeSource(*setting, position, volume, parent);
    source->Loop = false;
    // Replaces the random pitch from TakeSource. The time scale is read once, so a later change of
    // speed does not alter a sound already playing.
    if (setting->UseTimescaleAsPitch) {
        source->Pitch = Engine::Time::Scale();
    }
    if (delay > 0.0f) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
    // Pitch changes how long a clip lasts: 2 seconds at pitch 0.5 take 4, and the source goes back
    // after 5. At pitch 0 the divisor is 0.1, which gives 20 seconds instead of a division by
    // zero.
    const float length = source->Clip ? source->Clip->Length() / std::max(source->Pitch, kSlowestPitch) : 0.0f;
    source->StartTask(ReturnToPool(source, std::max(delay, 0.0f) + length + kSecondsBeforeReuse));
    return source;
}

Ref<AudioSource> AudioSystem::StartSoundLoop(const SoundEffectSetting* setting, Engine::Vec2 position) {
    if (!setting) {
        return nullptr;
    }
    // The volume is not tested here, so a loop drawn at 0 still gets a source that the caller has
    // to stop.
    const Ref<AudioSource> source = TakeSource(*setting, position, setting->Volume.Random(), nullptr);
    source->Loop = true;
    source->Play();
    return source;
}

void AudioSystem::StopSoundLoop(Ref<AudioSource> sound) {
    // A handle can outlive its source, which may have been destroyed while ReturnToPool was
    // waiting.
    if (sound && !sound->IsDestroyed()) {
        Engine::ObjectPool::Despawn(&sound->Owner());
    }
}

}  // namespace Platforms
