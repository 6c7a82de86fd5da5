/*
 * Plays sounds and music through the launched platform and checks how long sources live, how loud
 * they are and which track is current. Fixture clips of known length make the times predictable.
 * Game speed is raised or set to zero in places, because sounds and fades have to keep to real
 * time.
 */
#include <array>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "platforms/audio/audio_system.h"
#include "platforms/audio/music_player.h"
#include "platforms/audio/sound_effect_setting.h"
#include "support/fixtures.h"
#include "support/platform_test.h"

namespace Platforms {
namespace {

using Engine::AudioSource;

class AudioTest : public PlatformTest {
protected:
    AudioTest() { Launch(); }

    static MusicPlayer& Music() { return *Runtime::Instance->MusicPlayer; }

    // Collects the volume of each source found in the game, so the size of the list also shows how
    // many sources there are.
    static std::vector<float> Volumes() {
        std::vector<float> volumes;
        for (const AudioSource* source : Engine::FindAll<AudioSource>()) {
            volumes.push_back(source->Volume);
        }
        return volumes;
    }

    const Engine::AudioClip Short{FixturePath("half_second_tone.ogg")};
    const Engine::AudioClip Long{FixturePath("nine_second_tone.ogg")};
};

TEST_F(AudioTest, ALowSoundKeepsItsSourceToTheEndAtAnyGameSpeed) {
    SoundEffectSetting sound;
    sound.RandomClip = true;
    sound.Clips = {&Short};
    sound.Pitch = {0.25f, 0.25f};
    Engine::Time::SetScale(4.0f);
    // Half a second at a pitch of 0.25 lasts 2 s, and the 0.5 passed here makes it 2.5 s. So it
    // still plays at 2.4 s, and the source is kept at 3.4 s and given up by 3.6 s.
    const Engine::Ref<AudioSource> source = AudioSystem::PlaySoundEffect(&sound, {}, 0.5f);
    RunSeconds(2.4);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(1.0);
    EXPECT_TRUE(source->IsActiveAndEnabled());
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsActiveAndEnabled());

    EXPECT_EQ(AudioSystem::StartSoundLoop(&sound), source) << "it is reused";
    // Far longer than the 2 s of one pass, so the sound must have looped.
    RunSeconds(5.0);
    EXPECT_TRUE(source->IsPlaying());
    AudioSystem::StopSoundLoop(source);
    EXPECT_FALSE(source->IsPlaying());

    sound.Volume = {0.0f, 0.0f};
    // A silent sound gets no source at all.
    EXPECT_FALSE(AudioSystem::PlaySoundEffect(&sound));
}

TEST_F(AudioTest, LayersCrossFadeTogetherDuringAPause) {
    MusicSetting first;
    first.Layers = {{&Long, nullptr, 1.0f}};
    MusicSetting second;
    second.Layers = {{&Long, nullptr, 0.25f}, {&Long, nullptr, 0.5f}};
    Engine::Time::SetScale(0.0f);
    Music().PlayStandaloneMusic(&first, true, 0.5f);
    RunSeconds(1.0);
    // Asking for the music that is already playing must neither add a source nor change its
    // volume.
    Music().PlayStandaloneMusic(&first, true, 0.5f, 4.0f);
    EXPECT_THAT(Volumes(), testing::ElementsAre(1.0f));

    Music().PlayStandaloneMusic(&second, true, 0.5f);
    RunSeconds(0.6);
    // The fade of 0.5 s is over: the old layer is silent but still there, and each new layer has
    // its own volume. A second later the old source is gone.
    EXPECT_THAT(Volumes(), testing::ElementsAre(0.0f, 0.25f, 0.5f));
    RunSeconds(1.0);
    EXPECT_THAT(Volumes(), testing::ElementsAre(0.25f, 0.5f));
}

TEST_F(AudioTest, APlaylistGoesRoundAndRestartsOnlyAfterAStop) {
    std::array<MusicSetting, 3> tracks;
    PlaylistSetting playlist;
    for (MusicSetting& track : tracks) {
        track.Layers = {{&Short, nullptr, 1.0f}};
        playlist.MusicTracks.push_back(&track);
    }
    std::vector<const MusicSetting*> played;
    for (int i = 0; i < 4; ++i) {
        // Called in each round while the playlist is running, where it must not start over.
        Music().StartPlaylist(playlist);
        played.push_back(Music().CurrentMusic());
        // A clip lasts half a second, so the next track has to follow within 0.6 s.
        ASSERT_TRUE(RunUntil([&] { return Music().CurrentMusic() != played.back(); }, 0.6));
    }
    // Four rounds give three different tracks, and the fourth is the first one again.
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 3U);
    EXPECT_EQ(played.front(), played.back());

    Music().StopCurrentMusic();
    RunSeconds(1.0);
    EXPECT_EQ(Music().CurrentMusic(), nullptr);
    Music().StartPlaylist(playlist);
    EXPECT_NE(Music().CurrentMusic(), nullptr);
}

}  // namespace
}  // namespace Platforms
