/*
 * Pins the hash to fixed values, so a change to the algorithm or to the JSON text fed to it fails
 * here, and checks how stored prefs become JSON.
 */
#include "app/sim/state_hash.h"

#include <gtest/gtest.h>

#include "app/sim/sim_state.h"

namespace sim {
namespace {

TEST(StateHashTest, IsFnv1aOver64Bits) {
  // The published FNV-1a test vectors.
  EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
}

TEST(StateHashTest, DependsOnTheValuesNotOnTheOrderTheyWereAdded) {
  // nlohmann::json keeps object keys sorted, so both insertion orders give the same text.
  nlohmann::json a, b;
  a["coins"] = 5;
  a["level"] = 2;
  b["level"] = 2;
  b["coins"] = 5;
  EXPECT_EQ(StateHash(a), StateHash(b));
  b["coins"] = 6;
  EXPECT_NE(StateHash(a), StateHash(b));
  // The canonical text of {"coins":5,"level":2}, fixed so every platform agrees.
  EXPECT_EQ(StateHash(a), "50d6cfba85456586");
}

TEST(StateHashTest, PrefsReadAsTheNumbersAndTextsThatWereStored) {
  // Widened plainly to double, 0.1f would print as 0.10000000149011612, not 0.1.
  const nlohmann::json prefs = PrefsAsJson({{"Coins", int32_t{40}}, {"Volume", 0.1f}, {"Save", std::string("AQID")}});
  EXPECT_EQ(prefs.dump(), R"({"Coins":40,"Save":"AQID","Volume":0.1})");
}

}  // namespace
}  // namespace sim
