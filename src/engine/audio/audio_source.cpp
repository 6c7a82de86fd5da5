/*
 * Keeps a clip's playback time by its own clock and, where possible, has a `Voice` make it heard.
 * `Play` starts at once, while `PlayDelayed` leaves the start to `LateUpdate`, which then advances
 * the time and passes the current levels to the voice. The sources that hold a voice share one
 * list, and a new one may take the voice of another when the list is full. Without a voice the
 * clock runs on all the same.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/ogg_stream.h"
#include "engine/audio/voice.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr size_t kMaxVoices = 64;
/// The listener sits this far in front of the world's plane, which keeps the panning gentle.
constexpr float kListenerDistance = 10.0f;

// `StartVoice` adds a source and `ReleaseVoice` removes it. The pointers are not owned, so a
// source must release its voice before it goes away.
std::vector<AudioSource*>& AudibleSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

}  // namespace

FIELDS(AudioSource) {
    FIELD(Clip);
    FIELD(Group);
    FIELD(Volume);
    FIELD(Pitch);
    FIELD(Loop);
    FIELD(Priority);
    FIELD(SpatialBlend);
    FIELD(Rolloff);
    FIELD(MinDistance);
    FIELD(MaxDistance);
    FIELD(CustomRolloff);
}

void AudioSource::Play(float startSeconds) {
    PlayDelayed(0.0f);
    if (_isPlaying) {
        // A loop wraps the start: 7 s into a 3 s clip is 1 s. Otherwise a start past the end gets
        // no voice, and the next `LateUpdate` ends the playback.
        _time = Loop ? std::fmod(startSeconds, Clip->Length()) : startSeconds;
        StartVoice();
    }
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Stop();
    _isPlaying = IsActiveAndEnabled() && Clip && Clip->Length() > 0.0f;
    _delay = delaySeconds;
}

void AudioSource::Stop() {
    ReleaseVoice();
    _isPlaying = false;
    _hasBegun = false;
    _time = 0.0f;
}

void AudioSource::LateUpdate() {
    if (_isPlaying && !_hasBegun) {
        // A delay of 0.05 s at 0.02 s a frame ends on the third frame.
        _delay -= Time::RealDelta();
        if (_delay <= 0.0f) {
            StartVoice();
        }
    } else if (_isPlaying) {
        _time += Time::RealDelta() * Pitch;
        // The voice is left to end by itself, a little later: the device runs behind the frames.
        _isPlaying = Clip && (Loop || _time < Clip->Length());
        _time = _isPlaying ? std::fmod(_time, Clip->Length()) : 0.0f;
    }
    UpdateVoice();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::StartVoice() {
    // Set before any early return, so that the clock also runs without a voice.
    _hasBegun = true;
    std::shared_ptr<AudioOutput> output = AudioOutput::Current();
    // Making room comes last because it can silence another source, which would be wasted if no
    // voice followed.
    if (!output || _time >= Clip->Length() || !MakeRoomForVoice()) {
        return;
    }
    if (Clip->IsStreamed()) {
        auto stream = std::make_unique<OggStream>(Clip->File(), Loop);
        stream->Seek(_time);
        _voice = std::make_shared<Voice>(std::move(output), std::move(stream));
    } else {
        _voice = std::make_shared<Voice>(std::move(output), Clip->File(), Loop, _time);
    }
    AudibleSources().push_back(this);
}

void AudioSource::ReleaseVoice() {
    _voice.reset();
    std::erase(AudibleSources(), this);
}

void AudioSource::UpdateVoice() {
    if (!_voice) {
        return;
    }
    const Vec2 position = Owner().Position();
    // Never below `kListenerDistance`, so the division for `Pan` is sound and its result stays
    // between -1 and 1.
    const float distance = std::hypot(position.x, position.y, kListenerDistance);
    _voice->Update({.Gain = Volume * (Group ? Group->Gain() : 1.0f) * Lerp(1.0f, GainAt(distance), SpatialBlend),
                    .Pitch = Pitch,
                    .Pan = Clamp01(SpatialBlend) * position.x / distance});
}

bool AudioSource::MakeRoomForVoice() const {
    if (AudibleSources().size() < kMaxVoices) {
        return true;
    }
    const auto dispensability = [](const AudioSource* source) {
        // Sources that have finished rank first, then those with the higher priority number.
        return std::pair(!source->_isPlaying, source->Priority);
    };
    AudioSource* leastNeeded = *std::ranges::max_element(AudibleSources(), {}, dispensability);
    // On a tie the newcomer wins: against 64 playing sources of priority 128, another 128 takes
    // the voice of the one that started first, but a 129 stays silent.
    if (dispensability(leastNeeded) < dispensability(this)) {
        return false;
    }
    leastNeeded->ReleaseVoice();
    return true;
}

float AudioSource::GainAt(float distance) const {
    if (Rolloff == EAudioRolloff::Custom) {
        return CustomRolloff.Evaluate(distance / MaxDistance);
    }
    const float heard = std::min(distance, MaxDistance);
    // Also keeps equal distances from causing a division by zero below.
    if (heard <= MinDistance) {
        return 1.0f;
    }
    // With distances of 10 and 30, a source at 25 gets 0.25 when linear and 0.4 when logarithmic.
    // At the maximum, linear reaches 0, while logarithmic stays at a third.
    return Rolloff == EAudioRolloff::Linear ? (MaxDistance - heard) / (MaxDistance - MinDistance) : MinDistance / heard;
}

}  // namespace Engine
