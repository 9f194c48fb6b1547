/*
 * Checks the list shuffle while an engine runs on a virtual wall clock. Each test builds its
 * engine before it shuffles, and because the clock is pinned, a given sequence of shuffles gives
 * the same orders on every run. Separate engines at chosen clock times then show what the order
 * depends on.
 */
#include "game/core/extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/pref_backend.h"

namespace cv {
namespace {

const int64_t kNewYear2026 = eng::TicksFromLocal(2026, 1, 1, 12, 0, 0);

// The config owns the clock, so every engine needs a fresh config.
eng::EngineConfig AtClock(int64_t ticks) {
  eng::EngineConfig config;
  config.clock = std::make_unique<eng::VirtualWallClock>(ticks);
  return config;
}

std::vector<int> ShuffledTen() {
  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  Extensions::Shuffle(list);
  return list;
}

// Sorting the result back makes a lost or doubled entry visible whatever order came out.
TEST(Extensions, ShuffleKeepsEveryEntry) {
  eng::Engine engine(AtClock(kNewYear2026));
  std::vector<int> list = ShuffledTen();
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A swap partner drawn from below the current place only (an off-by-one)
// never leaves an entry where it was and cannot reach these orders.
TEST(Extensions, ShuffleReachesEveryOrderOfThree) {
  eng::Engine engine(AtClock(kNewYear2026));
  std::set<std::vector<char>> seen;
  // With a fair shuffle, the chance that 200 rounds miss one of the six orders is about 1 in
  // 10^15.
  for (int i = 0; i < 200; ++i) {
    std::vector<char> list{'a', 'b', 'c'};
    Extensions::Shuffle(list);
    seen.insert(list);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Extensions, ShortListsAreLeftAlone) {
  eng::Engine engine(AtClock(kNewYear2026));
  std::vector<int> empty;
  std::vector<int> one{4};
  Extensions::Shuffle(empty);
  Extensions::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{4});
}

TEST(Extensions, TheGeneratorIsSeededOncePerRunFromTheWallClock) {
  std::vector<int> first;
  std::vector<int> again;
  std::vector<int> later;
  {
    eng::Engine engine(AtClock(kNewYear2026));
    first = ShuffledTen();
    EXPECT_NE(ShuffledTen(), first);  // the generator goes on within the run
  }
  {
    eng::Engine engine(AtClock(kNewYear2026));
    again = ShuffledTen();
  }
  {
    // One second later is enough for another order; ten entries have 3,628,800 orders, so a match
    // by chance is unlikely.
    eng::Engine engine(AtClock(kNewYear2026 + eng::kTicksPerSecond));
    later = ShuffledTen();
  }
  EXPECT_EQ(again, first);
  EXPECT_NE(later, first);
}

TEST(Extensions, ShufflingNeverMovesTheLevelGenerator) {
  eng::Engine engine(AtClock(kNewYear2026));
  // Two generators with seed 3 stay in step unless the shuffle draws from the engine's one.
  engine.GetRandom().InitState(3);
  eng::Random untouched(3);
  ShuffledTen();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine.GetRandom().NextU32(), untouched.NextU32());
}

}  // namespace
}  // namespace cv
