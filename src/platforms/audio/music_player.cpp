/*
 * Plays music as a set of audio sources, one for each layer, and cross-fades between pieces.
 * StartPlaylist and PlayStandaloneMusic choose what `_currentPlaylist` is and pass the piece to
 * PlayMusic, which fades out the old layers and fades in new ones. Update watches the first layer
 * and moves a playlist on when it ends. Layers that fade out leave `_audioSourcesMusic` at once
 * and are destroyed later by a timer.
 */
#include "platforms/audio/music_player.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "utils/array_utils.h"

namespace Platforms {
namespace {

using Engine::AudioSource;
using Engine::Ref;

constexpr float kSecondsKeptAfterFade = 1.0f;
constexpr float kFinalFadeSeconds = 2.0f;

// Zero is not replaced by the configured time, so a caller can ask for a change without a fade.
float CrossFadeTime(float overrideCrossFade) {
    return overrideCrossFade < 0.0f ? Runtime::Configuration->MusicCrossFadeTime : overrideCrossFade;
}

/// In real time: music goes on while the game is paused.
void Fade(AudioSource& source, float volume, float seconds) {
    // Ends a fade still running on this source, so that a fade-in cut short does not compete with
    // the fade-out over the same volume.
    Engine::Tweens::Kill(source);
    Engine::Tweens::Field(source, source.Volume, volume, seconds).UseRealTime();
}

}  // namespace

FIELDS(MusicPlayer) {}

void MusicPlayer::StartPlaylist(const PlaylistSetting& playlist) {
    // After StopCurrentMusic the list of sources is empty, so the same playlist can be started
    // again.
    if (_currentPlaylist == &playlist && !_audioSourcesMusic.empty()) {
        return;
    }
    _currentPlaylist = &playlist;
    // Shuffling works on a copy and leaves the order in the asset as it is.
    _shuffledTracks = playlist.MusicTracks;
    if (_shuffledTracks.empty()) {
        StopCurrentMusic();
        return;
    }
    // The position comes from the shared generator and the order from one of its own, so the
    // shuffle takes no numbers from the shared one.
    _currentPlayListPosition = Engine::Random::Shared().Next(static_cast<int>(_shuffledTracks.size()));
    Engine::Random random = Engine::Random::Unseeded();
    Utils::ArrayUtils::Shuffle(_shuffledTracks, random);
    PlayMusic(_shuffledTracks[_currentPlayListPosition], false, false);
}

void MusicPlayer::PlayStandaloneMusic(const MusicSetting* musicSetting, bool loop, float overrideCrossFade,
                                      float startTime) {
    // Without a playlist Update does nothing, so no other track follows when this piece ends.
    _currentPlaylist = nullptr;
    PlayMusic(musicSetting, loop, false, overrideCrossFade, startTime);
}

void MusicPlayer::PlayMusic(const MusicSetting* musicSetting, bool loop, bool force, float overrideCrossFade,
                            float startTime) {
    // Update passes `force` because the next track can be the one that just ended, as in a
    // playlist of one, and would otherwise not start again.
    if (!force && _currentMusic && _currentMusic == musicSetting) {
        return;
    }
    StopCurrentMusic(overrideCrossFade);
    // Must follow StopCurrentMusic, which resets this member to null.
    _currentMusic = musicSetting;
    if (!musicSetting) {
        return;
    }
    for (const MusicLayer& layer : musicSetting->Layers) {
        const Ref<AudioSource> source = Engine::Instantiate(Runtime::Configuration->MusicTemplate, &Owner());
        source->Clip = layer.Clip;
        source->Group = layer.Group;
        source->Volume = 0.0f;
        source->Loop = loop;
        source->Play(startTime);
        Fade(*source, layer.Volume, CrossFadeTime(overrideCrossFade));
        _audioSourcesMusic.push_back(source);
    }
}

// Leaves `_currentPlaylist` set; Update still does not move on, because no sources remain in the
// list.
void MusicPlayer::StopCurrentMusic(float overrideCrossFade) {
    _currentMusic = nullptr;
    FadeOutLayers(CrossFadeTime(overrideCrossFade));
    if (Runtime::Settings) {
        Runtime::Settings->ApplySoundSettings();
    }
}

void MusicPlayer::FadeAllOutAndDestroy() {
    for (const Ref<AudioSource>& source : _audioSourcesMusic) {
        if (source) {
            // Deactivating the layers silences them. The call below takes them off the list and
            // schedules their destruction for 3 seconds later, 2 for the fade and 1 on top.
            source->Owner().SetActive(false);
        }
    }
    FadeOutLayers(kFinalFadeSeconds);
    Engine::Destroy(this);
}

Engine::Task MusicPlayer::FadeDelayed(Ref<AudioSource> source, float delay, float endValue, float duration) {
    co_await Engine::RealSeconds(delay);
    // The source may be gone by the end of the wait, so the handle is tested here and not before
    // it.
    if (source) {
        Fade(*source, endValue, duration);
    }
}

void MusicPlayer::Update() {
    if (!_currentPlaylist || _shuffledTracks.empty() || _audioSourcesMusic.empty()) {
        return;
    }
    // The first layer alone decides when a piece is over, and a source that no longer exists
    // counts as ended.
    if (const Ref<AudioSource> first = _audioSourcesMusic.front(); !first || !first->IsPlaying()) {
        // Wraps round without a new shuffle: with 4 tracks, position 3 is followed by (3 + 1) % 4
        // = 0.
        _currentPlayListPosition = (_currentPlayListPosition + 1) % _shuffledTracks.size();
        PlayMusic(_shuffledTracks[_currentPlayListPosition], false, true);
    }
}

void MusicPlayer::FadeOutLayers(float crossFade) {
    // The exchange empties the member before the loop runs, so PlayMusic can add the new layers to
    // a fresh list while the old ones fade.
    for (const Ref<AudioSource>& source : std::exchange(_audioSourcesMusic, {})) {
        if (source) {
            Fade(*source, 0.0f, crossFade);
            // Set up after Fade, which starts by killing the tweens of the source. The handle is
            // captured by value because the list it came from is gone by then.
            Engine::Tweens::After(*source, crossFade + kSecondsKeptAfterFade, [source] {
                Engine::Destroy(source->Owner());
            }).UseRealTime();
        }
    }
}

}  // namespace Platforms
