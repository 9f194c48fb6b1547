/*
 * Computes a particle's offset, size, spin and colour from its index and age alone. LookOf turns
 * an effect's name into motion constants, EmissionTime says when an index leaves the emitter, and
 * SampleParticle works from the age since then. The variation between particles comes from Hash,
 * with a separate salt for each trait, so reusing a salt would tie two traits together.
 */
#include "platform/gles/particle_motion.h"

#include <algorithm>
#include <cmath>

namespace gles {
namespace {

constexpr float kPi = 3.14159265358979f;

// A repeatable number in [0, 1) for particle `index`, draw `salt`.
float Hash(int index, int salt) {
  uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u ^ static_cast<uint32_t>(salt) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The 24 bits kept fit a float exactly, so the largest result is 16777215 / 16777216, still
  // below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Three cosines a third of a turn apart, each between 0.1 and 1: h = 0 gives red 1 with green and
// blue at 0.325.
eng::Color Hue(float h) {
  const auto channel = [h](float shift) {
    return 0.55f + 0.45f * std::cos(2 * kPi * (h + shift));
  };
  return {channel(0), channel(2.0f / 3), channel(1.0f / 3), 1};
}

}  // namespace

ParticleLook LookOf(std::string_view effect) {
  if (effect == "confetti") return {2.2f, 6.5f, 0.55f, 5.0f, 1.4f, 540, true, false};
  if (effect == "coins") return {1.1f, 5.0f, 0.45f, 9.0f, 0.4f, 360, false, false};
  if (effect == "sparkle") return {0.8f, 1.4f, 1.0f, 0.0f, 2.0f, 90, false, true};
  if (effect == "burst") return {0.9f, 4.0f, 1.0f, 3.0f, 1.8f, 180, false, false};
  return {1.0f, 2.5f, 1.0f, 2.0f, 1.5f, 120, false, false};
}

int ParticlesPerCycle(const eng::ParticleSettings& settings) {
  return std::max(settings.burstCount, 0) + std::max(settings.emissionCount, 0);
}

// With a burst of 10, 5 emitted and a duration of 2, index 9 leaves at 0, index 12 at 2 * 2 / 5 =
// 0.8 and the last, 14, at 1.6.
float EmissionTime(const eng::ParticleSettings& settings, int index) {
  if (index < settings.burstCount) return 0;
  const int spread = std::max(settings.emissionCount, 1);
  return static_cast<float>(settings.duration) * static_cast<float>(index - settings.burstCount) /
         static_cast<float>(spread);
}

bool SampleParticle(const ParticleLook& look, const eng::ParticleSettings& settings, int index, float age,
                    ParticleSample& out) {
  // Lifetimes vary from 0.75 to 1.25 times the look's: 2 seconds becomes 1.5 to 2.5. Past that,
  // `out` is left untouched.
  const float lifetime = look.lifetime * (0.75f + 0.5f * Hash(index, 1));
  if (age < 0 || age >= lifetime) return false;
  // A direction in a cone about +y, as wide as the spread asks.
  const float azimuth = 2 * kPi * Hash(index, 2);
  // An even draw of the cosine spreads directions evenly over the sphere's surface; a spread of
  // 0.5 gives cosines from 1 to 0, the upper half.
  const float cosPolar = 1 - look.spread * 2 * Hash(index, 3);
  const float sinPolar = std::sqrt(std::max(0.0f, 1 - cosPolar * cosPolar));
  const eng::Vec3 direction{sinPolar * std::cos(azimuth), cosPolar, sinPolar * std::sin(azimuth)};
  const float speed = look.speed * (0.6f + 0.4f * Hash(index, 4));
  // Motion under drag k and gravity g: the velocity decays as e^(-k t).
  const float k = std::max(look.drag, 1e-3f);
  // Distance covered per unit of starting speed, nearing 1 / k: with k = 2 it is about 0.43 after
  // one second. The floor on k keeps a look without drag from dividing by zero.
  const float travelled = (1 - std::exp(-k * age)) / k;
  out.offset = direction * speed * travelled - eng::Vec3(0, look.gravity, 0) * (age - travelled) / k;
  const float life = age / lifetime;
  // Particles grow to full size over their first twelfth of a second.
  const float grow = std::min(1.0f, age * 12);
  const float fade = 1 - std::pow(life, 3.0f);
  out.size = settings.startSize * (0.7f + 0.6f * Hash(index, 5)) * grow * (look.twinkle ? std::sin(kPi * life) : fade);
  out.spinDegrees = look.spin * (2 * Hash(index, 6) - 1) * age + 360 * Hash(index, 7);
  out.color = settings.startColor;
  if (look.rainbow) {
    const eng::Color hue = Hue(Hash(index, 8));
    out.color = {out.color.r * hue.r, out.color.g * hue.g, out.color.b * hue.b, out.color.a};
  }
  // Alpha holds until fade drops below 2/3, at about 0.69 of the lifetime, then falls to 0.
  out.color.a *= look.twinkle ? 1.0f : std::min(1.0f, fade * 1.5f);
  return true;
}

}  // namespace gles
