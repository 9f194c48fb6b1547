#pragma once
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/particle_system.h"

namespace gles {

// One particle at one moment, in world units relative to the emitter.
struct ParticleSample {
  eng::Vec3 offset{0};
  float size = 0;
  float spinDegrees = 0;
  eng::Color color;
};

// How each named effect moves. Particles are pure functions of their index
// and age, so an effect needs no state beyond when it began, and the same
// frame draws the same picture on every run.
struct ParticleLook {
  float lifetime = 1;     // seconds
  float speed = 3;        // world units per second, at the start
  float spread = 1;       // 0 a straight jet upwards, 1 every direction
  float gravity = 6;      // world units per second squared
  float drag = 0.5f;      // share of the speed lost per second
  float spin = 180;       // degrees per second, at most
  bool rainbow = false;   // each particle its own hue (confetti)
  bool twinkle = false;   // pulses in size (sparkles)
};

// The look of an effect by name: "confetti", "coins", "sparkle", "burst";
// anything else is a gentle burst.
ParticleLook LookOf(std::string_view effect);

// Where particle `index` is `age` seconds after it was emitted (no value
// once its lifetime has passed).
bool SampleParticle(const ParticleLook& look, const eng::ParticleSettings& settings, int index, float age,
                    ParticleSample& out);

// When particle `index` of one cycle leaves the emitter, in seconds from
// the cycle's start: bursts at once, the rest spread over the cycle.
float EmissionTime(const eng::ParticleSettings& settings, int index);
int ParticlesPerCycle(const eng::ParticleSettings& settings);

}  // namespace gles
