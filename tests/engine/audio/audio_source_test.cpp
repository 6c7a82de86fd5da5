/*
 * Plays real clips through an AudioSource and judges the result by the loudness that a Listener
 * measures. Each PeakAfter call moves playback on by the given seconds before it measures, so the
 * calls in a test build on one another and their order matters. The cases cover delay, pitch,
 * streaming, looping, volume and unreadable clips.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/content_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/fixtures.h"
#include "support/listener.h"

namespace Engine {
namespace {

constexpr float kSilent = 0.001f;
constexpr float kHeard = 0.1f;

class AudioSourceTest : public EngineTest {
protected:
    const AudioClip Short{FixturePath("half_second_tone.ogg")};
    const AudioClip Long{FixturePath("nine_second_tone.ogg")};
    AudioSource& Source = SceneObject::Create("Source").Add<AudioSource>();
    Listener Ears;
};

TEST_F(AudioSourceTest, ADelayedLowSoundPlaysInRealTimeAndTwiceAsLong) {
    // Game time stands still here, so the delay has to run on real time.
    Time::SetScale(0.0f);
    Source.Clip = &Short;
    // At half pitch the half-second tone lasts one second, so after the delay it sounds from 0.5
    // to 1.5 s. The checks fall at 0.4, 1.4 and 1.6 s.
    Source.Pitch = 0.5f;
    Source.PlayDelayed(0.5f);
    EXPECT_LT(Ears.PeakAfter(0.4), kSilent);
    EXPECT_GT(Ears.PeakAfter(1.0), kHeard);
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_LT(Ears.PeakAfter(0.2), kSilent);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioSourceTest, AStreamStartsWhereItIsToldAndEndsOrLoops) {
    ASSERT_TRUE(Long.IsStreamed());
    Source.Clip = &Long;
    for (const bool loop : {false, true}) {
        Source.Loop = loop;
        // Starting at 8 s in a nine-second clip, the checks fall at 8.9, 9.2 and 24.2 s, so only a
        // loop is heard after the first.
        Source.Play(8.0f);
        EXPECT_GT(Ears.PeakAfter(0.9), kHeard);
        EXPECT_EQ(Ears.PeakAfter(0.3) > kHeard, loop);
        EXPECT_EQ(Ears.PeakAfter(15.0) > kHeard, loop);
        EXPECT_EQ(Source.IsPlaying(), loop);
    }
    Source.Owner().SetActive(false);
    EXPECT_LT(Ears.PeakAfter(0.1), kSilent);
}

TEST_F(AudioSourceTest, ItsGroupAndItsDistanceSetItsLoudness) {
    const AudioMixer& mixer = *Content().Find<AudioMixer>("main_mixer");
    Source.Clip = &Short;
    Source.Loop = true;
    Source.Group = mixer.Groups.front();
    mixer.SetVolume(Source.Group->VolumeParameter, 0.0f);
    Source.Play();
    const float full = Ears.PeakAfter(0.2);

    mixer.SetVolume(Source.Group->VolumeParameter, -20.0f);
    // Volumes are in decibels: -20 dB is a tenth of the amplitude.
    EXPECT_NEAR(Ears.PeakAfter(0.5) / full, 0.1f, 0.01f);

    // The listener is 10 units in front of the source: half way from 5 to 15.
    Source.SpatialBlend = 1.0f;
    Source.Rolloff = EAudioRolloff::Linear;
    Source.MinDistance = 5.0f;
    Source.MaxDistance = 15.0f;
    // The group still gives 0.1, and the linear rolloff gives (15 - 10) / (15 - 5) = 0.5, so 0.05
    // remains.
    EXPECT_NEAR(Ears.PeakAfter(0.5) / full, 0.05f, 0.005f);
}

TEST_F(AudioSourceTest, AnUnreadableClipIsReportedOnceAndDoesNotPlay) {
    const AudioClip broken(FixturePath("red_then_blue.mp4"));
    Source.Clip = &broken;
    Source.Play();
    Source.Play();
    EXPECT_FALSE(Source.IsPlaying());
    // Two attempts to play leave one error, so a failing clip can't flood the log.
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Engine
