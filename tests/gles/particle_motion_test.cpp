/*
 * Checks when particles are emitted and how they move. The functions under test work from
 * settings, a particle index and an age alone, so no engine or GL context is needed, and any
 * moment can be sampled without stepping through those before it.
 */
#include <gtest/gtest.h>

#include "platform/gles/particle_motion.h"

namespace gles {
namespace {

eng::ParticleSettings Burst(int burst, int spread) {
  eng::ParticleSettings settings;
  settings.duration = 2;
  settings.burstCount = burst;
  settings.emissionCount = spread;
  settings.startSize = 0.2f;
  return settings;
}

// Burst particles take the first indexes, 0 to 2. The other four share the 2 s cycle, 0.5 s apart,
// so index 3 leaves at 0, index 4 at 0.5 and index 6 at 1.5.
TEST(ParticleMotion, BurstsLeaveAtOnceAndTheRestSpreadOverTheCycle) {
  const eng::ParticleSettings settings = Burst(3, 4);
  EXPECT_EQ(ParticlesPerCycle(settings), 7);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(EmissionTime(settings, i), 0);
  EXPECT_FLOAT_EQ(EmissionTime(settings, 3), 0.0f);
  EXPECT_FLOAT_EQ(EmissionTime(settings, 4), 0.5f);
  EXPECT_FLOAT_EQ(EmissionTime(settings, 6), 1.5f);
}

// Each named look keeps its particles alive for a while, then lets them go;
// the same particle at the same age is always in the same place.
TEST(ParticleMotion, AParticleLivesItsLifetimeAndMovesTheSameEachTime) {
  const eng::ParticleSettings settings = Burst(10, 0);
  for (const char* effect : {"confetti", "coins", "sparkle", "burst", "anything"}) {
    const ParticleLook look = LookOf(effect);
    ParticleSample early, again, late;
    ASSERT_TRUE(SampleParticle(look, settings, 4, 0.1f, early)) << effect;
    ASSERT_TRUE(SampleParticle(look, settings, 4, 0.1f, again)) << effect;
    EXPECT_EQ(early.offset, again.offset) << effect;
    EXPECT_GT(glm::length(early.offset), 0.0f) << effect;
    // False means there is nothing to show: here the age is past the particle's life, and below it
    // is before its birth.
    EXPECT_FALSE(SampleParticle(look, settings, 4, look.lifetime * 2, late)) << effect;
    EXPECT_FALSE(SampleParticle(look, settings, 4, -0.1f, late)) << effect;
  }
}

TEST(ParticleMotion, ConfettiFallsBackDownAndComesInManyColours) {
  const eng::ParticleSettings settings = Burst(20, 0);
  const ParticleLook look = LookOf("confetti");
  ParticleSample rising, falling;
  ASSERT_TRUE(SampleParticle(look, settings, 0, 0.2f, rising));
  // The same index as above, so one particle is compared with itself later in life.
  ASSERT_TRUE(SampleParticle(look, settings, 0, look.lifetime * 0.7f, falling));
  EXPECT_LT(falling.offset.y, rising.offset.y);
  ParticleSample other;
  ASSERT_TRUE(SampleParticle(look, settings, 1, 0.2f, other));
  EXPECT_NE(rising.color, other.color);
}

}  // namespace
}  // namespace gles
