#pragma once
#include <cstdint>

namespace eng {

// The one seeded generator game rules draw from. Its own bit mixing and
// range mapping keep a seed dealing the same numbers on every standard
// library (the library distributions differ between them).
class Random {
 public:
  explicit Random(int32_t seed = 0) { InitState(seed); }

  void InitState(int32_t seed);
  // xorshift128.
  uint32_t NextU32();
  // [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // [0, 1].
  float Value();

 private:
  uint32_t s0_ = 0;
  uint32_t s1_ = 0;
  uint32_t s2_ = 0;
  uint32_t s3_ = 0;
};

}  // namespace eng
