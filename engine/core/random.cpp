/*
 * Steps a four-word state and maps each draw to the range asked for. Both Range overloads and
 * Value draw through NextU32, so every draw moves the one shared sequence on and the order of
 * calls decides the numbers.
 */
#include "engine/core/random.h"

namespace eng {
namespace {

constexpr uint32_t kSeedMultiplier = 1812433253u;
constexpr uint32_t kMantissaMask = 0x7FFFFFu;
constexpr float kMantissaMax = 8388607.0f;

}  // namespace

void Random::InitState(int32_t seed) {
  s0_ = static_cast<uint32_t>(seed);
  // The + 1 keeps the state from being all zero, where xorshift would stay for good: seed 0 gives
  // s1_ = 1.
  s1_ = s0_ * kSeedMultiplier + 1u;
  s2_ = s1_ * kSeedMultiplier + 1u;
  s3_ = s2_ * kSeedMultiplier + 1u;
}

uint32_t Random::NextU32() {
  const uint32_t t = s0_ ^ (s0_ << 11);
  s0_ = s1_;
  s1_ = s2_;
  s2_ = s3_;
  s3_ = s3_ ^ (s3_ >> 19) ^ t ^ (t >> 8);
  return s3_;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Returns before drawing, so an empty range does not advance the sequence.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The span of two ints may not fit an int, but always fits a uint32.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + NextU32() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

// Dividing by the mask's own maximum lets the result reach exactly 1.
float Random::Value() { return static_cast<float>(NextU32() & kMantissaMask) / kMantissaMax; }

}  // namespace eng
