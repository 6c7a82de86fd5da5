/*
 * Plays particle effects through the frame loop and checks how many particles live at chosen times
 * and when the effect ends. One test follows a burst that destroys itself, the other a loop that
 * is paused and stopped.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, AOneOffEffectBurstsOnceAndGoesWithItsLastChild) {
    // Taken from a copy, so the shared generator does not advance. The last check draws from it
    // and shows that the effect used none of its numbers.
    const std::uint64_t nextDraw = Random(Random::Shared()).NextBits();
    const Ref<ParticleSystem> effect = Spawn(R"(
        ParticleSystem: {Sprites: effects/puff, Burst: 5, Lifetime: 0.2, DestroyWhenDone: true}
        Children:
          Smoke: {ParticleSystem: {Sprites: effects/puff, Burst: 1, Lifetime: 1}}
    )")
                                           .Get<ParticleSystem>();
    effect->Play();

    RunFrames(3);
    EXPECT_EQ(effect->ParticleCount(), 5);
    // The burst of 0.2 seconds is long over, but the child's particle lives for 1 second and keeps
    // the effect alive.
    RunSeconds(0.8);
    EXPECT_TRUE(effect);
    RunSeconds(0.3);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Shared().NextBits(), nextDraw);
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateFreezesWhenPausedAndRunsOutWhenStopped) {
    auto& stream =
        *Spawn("ParticleSystem: {Sprites: effects/puff, Loop: true, Rate: 10, Lifetime: 3, PlayOnEnable: false}")
             .Get<ParticleSystem>();
    RunSeconds(1);
    EXPECT_FALSE(stream.IsPlaying());

    stream.Play();
    // 2.05 seconds at a rate of 10 make 20 particles; the odd 0.05 keeps the count off the edge of
    // an emission.
    RunSeconds(2.05);
    Time::SetScale(0.0f);
    RunSeconds(5);
    EXPECT_EQ(stream.ParticleCount(), 20);

    Time::SetScale(1.0f);
    stream.Stop();
    // The oldest particle is still under 3 seconds old, so stopping must end the emission without
    // removing particles.
    RunSeconds(0.5);
    EXPECT_EQ(stream.ParticleCount(), 20);
    RunSeconds(3);
    EXPECT_FALSE(stream.IsPlaying());
}

}  // namespace
}  // namespace Engine
