#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "platforms/audio/music_setting.h"

namespace Platforms {

/// Plays layered music and playlists, cross-fading from one piece to the next. Null music is silence.
class MusicPlayer final : public Engine::Component {
    REFLECT(MusicPlayer, Engine::Component);

public:
    /// As a cross-fade time, any negative number stands for the configuration's.
    static constexpr float kDefaultCrossFade = -1.0f;

    /// Plays the tracks round and round in a random order. A playlist that is playing already goes on.
    void StartPlaylist(const PlaylistSetting& playlist);
    /// Leaves the playlist. Music that is playing already goes on.
    void PlayStandaloneMusic(const MusicSetting* musicSetting, bool loop, float overrideCrossFade = kDefaultCrossFade,
                             float startTime = 0.0f);
    void PlayMusic(const MusicSetting* musicSetting, bool loop, bool force, float overrideCrossFade = kDefaultCrossFade,
                   float startTime = 0.0f);
    void StopCurrentMusic(float overrideCrossFade = kDefaultCrossFade);
    const MusicSetting* CurrentMusic() const { return _currentMusic; }

    /// Silences the music at once and removes this component.
    void FadeAllOutAndDestroy();
    static Engine::Task FadeDelayed(Engine::Ref<Engine::AudioSource> source, float delay, float endValue,
                                    float duration);

protected:
    void Update() override;

private:
    void FadeOutLayers(float crossFade);

    const MusicSetting* _currentMusic = nullptr;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSourcesMusic;
    const PlaylistSetting* _currentPlaylist = nullptr;
    std::vector<const MusicSetting*> _shuffledTracks;
    size_t _currentPlayListPosition = 0;
};

}  // namespace Platforms
