/*
 * Holds one looping sound effect and changes its volume while it plays. Start remembers the loop's
 * own volume, which SetAudible restores; FollowMotion instead works from the volume of the step
 * before.
 */
#include "gameplay/machines/claws/sound_loop.h"

#include "engine/core/time.h"
#include "platforms/audio/audio_system.h"

namespace Gameplay {
namespace {

/// World units in a physics step; a slower motor makes no sound.
constexpr float kAudibleMotion = 0.02f;
constexpr float kSwellRate = 5.0f;

}  // namespace

void SoundLoop::Start(const Platforms::SoundEffectSetting* setting, Engine::Vec2 position) {
    // A loop still running must end first, or the handle to it would be overwritten.
    Stop();
    _source = Platforms::AudioSystem::StartSoundLoop(setting, position);
    _defaultVolume = _source ? _source->Volume : 0.0f;
}

void SoundLoop::StartSilent(const Platforms::SoundEffectSetting* setting, Engine::Vec2 position) {
    Start(setting, position);
    SetAudible(false);
}

void SoundLoop::Stop() {
    Platforms::AudioSystem::StopSoundLoop(std::exchange(_source, nullptr));
}

void SoundLoop::SetAudible(bool audible) const {
    if (_source) {
        _source->Volume = audible ? _defaultVolume : 0.0f;
    }
}

void SoundLoop::FollowMotion(float distance) const {
    if (_source) {
        // Heads for full volume, not the drawn one: at 0.1 per step, silence becomes 0.1, then
        // 0.19.
        const float swollen = Engine::Lerp(_source->Volume, 1.0f, kSwellRate * Engine::kPhysicsStep);
        _source->Volume = std::abs(distance) > kAudibleMotion ? swollen : 0.0f;
    }
}

}  // namespace Gameplay
