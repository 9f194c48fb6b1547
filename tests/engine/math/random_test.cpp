/*
 * Pins the exact output of the seeded generator and checks the bounds of the ranges built on it.
 * Each test seeds its own Random, so its draws depend only on the seed and the order of calls. The
 * literal sequences catch a change in the values dealt, while the looping tests check properties
 * over many draws.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace eng {
namespace {

std::vector<uint32_t> Draw(Random& random, int count) {
  std::vector<uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.NextU32());
  return values;
}

// Worked out by a separate implementation; any drift here changes every
// level dealt from a stored seed.
TEST(Random, SeedOneDealsThePinnedSequence) {
  Random random(1);
  EXPECT_EQ(Draw(random, 5), (std::vector<uint32_t>{3690984874u, 2346916618u, 2899782266u, 2285563962u, 2890667570u}));
}

TEST(Random, NegativeSeedUsesItsBitPattern) {
  Random random(-1);
  EXPECT_EQ(Draw(random, 3), (std::vector<uint32_t>{110471304u, 1451848272u, 305508131u}));
}

TEST(Random, RangesMapThePinnedDraws) {
  Random ints(42);
  std::vector<int> dealt;
  // The minimum can be dealt and the maximum cannot, so -3 to 4 covers seven values, -3 to 3.
  for (int i = 0; i < 8; ++i) dealt.push_back(ints.Range(-3, 4));
  EXPECT_EQ(dealt, (std::vector<int>{1, -1, 2, 0, -1, -3, -2, 1}));

  Random floats(7);
  EXPECT_FLOAT_EQ(floats.Value(), 4112178.0f / 8388607.0f);
  // This is the second draw of seed 7: 5664656 / 8388607 is about 0.675, which lands near 16.75.
  EXPECT_FLOAT_EQ(floats.Range(10.0f, 20.0f), 10.0f + 10.0f * (5664656.0f / 8388607.0f));
}

TEST(Random, InitStateRestartsTheSequence) {
  Random random(99);
  const std::vector<uint32_t> first = Draw(random, 4);
  random.InitState(99);
  EXPECT_EQ(Draw(random, 4), first);
  random.InitState(100);
  EXPECT_NE(Draw(random, 4), first);
}

TEST(Random, IntRangeStaysInBoundsAndReachesEveryValue) {
  Random random(5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, IntRangeSpanningAllIntsDoesNotOverflow) {
  Random random(3);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    // The span INT_MAX - INT_MIN is 2^32 - 1, too wide for an int, so the width cannot be worked
    // out in signed 32-bit arithmetic.
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, EmptyIntRangeGivesItsMinimum) {
  Random random(11);
  EXPECT_EQ(random.Range(5, 5), 5);
  // A reversed range counts as empty too and gives its first argument.
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatRangeAndValueStayInsideTheirInclusiveBounds) {
  Random random(8);
  for (int i = 0; i < 2000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    const float ranged = random.Range(-2.0f, 3.0f);
    ASSERT_GE(ranged, -2.0f);
    ASSERT_LE(ranged, 3.0f);
  }
}

}  // namespace
}  // namespace eng
