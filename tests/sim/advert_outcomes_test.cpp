// The script's `ads` lines against the game's advert stand-in, through the
// life refill popup's rewarded button: a scripted outcome resolves the next
// advert at once, and an advert without one plays the overlay a player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/sim_run.h"

namespace sim {
namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

// Three lives of five, the refill popup open over the home screen.
constexpr const char* kRefillOpen =
    "pref CurrentLifeCount int 3\nlaunch\nwait 3\ntap ui:LifeManager.OpenLifeRefill\nwait 1\n";

Names AdvertEvents(const json& state) {
  Names names;
  for (const json& event : state["events"]) {
    const std::string name = event["name"];
    if (name.starts_with("rw_")) names.push_back(name);
  }
  return names;
}

struct ScriptedCase {
  const char* name;
  const char* line;
  int lives;
  Names events;
};

class ScriptedAdvertTest : public ::testing::TestWithParam<ScriptedCase> {};

TEST_P(ScriptedAdvertTest, ResolvesTheNextAdvertAtOnce) {
  const ScriptedCase& c = GetParam();
  test::SimRun run;
  const std::string script = std::string(kRefillOpen) + c.line + "\ntap ui:LifeRefill.rwBtn\nstate\n";
  ASSERT_EQ(run.Play(script).exitCode, kExitOk);
  const json state = run.LastState();
  EXPECT_EQ(state["lives"], c.lives);
  EXPECT_EQ(AdvertEvents(state), c.events);
  EXPECT_EQ(state["screens"], json::array({"home", "lifeRefill"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedAdvertTest,
    ::testing::Values(
        ScriptedCase{"Finished", "ads rewarded finished", 4, {"rw_ad_shown", "rw_ad_completed", "rw_life_refilled"}},
        ScriptedCase{"Skipped", "ads rewarded skipped", 3, {"rw_ad_shown", "rw_ad_skipped"}},
        ScriptedCase{"Failed", "ads rewarded failed", 3, {"rw_ad_failed"}},
        ScriptedCase{"Unavailable", "ads rewarded unavailable", 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdvertOverlayTest, ClosedEarlyItSkipsAndWatchedToTheEndItRewards) {
  test::SimRun run;
  const std::string script = std::string(kRefillOpen) +
                             "tap ui:LifeRefill.rwBtn\nwait 1\nstate\n"
                             "tap ui:AdOverlay.closeBtn\nstate\n"
                             "tap ui:LifeRefill.rwBtn\nwait 5\nstate\n";
  ASSERT_EQ(run.Play(script).exitCode, kExitOk);
  const auto states = run.States();
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["screens"], json::array({"home", "ad", "lifeRefill"}));
  EXPECT_EQ(states[1]["screens"], json::array({"home", "lifeRefill"}));
  EXPECT_EQ(states[1]["lives"], 3);
  EXPECT_EQ(AdvertEvents(states[2]),
            (Names{"rw_ad_shown", "rw_ad_skipped", "rw_ad_shown", "rw_ad_completed", "rw_life_refilled"}));
  EXPECT_EQ(states[2]["lives"], 4);
  EXPECT_EQ(run.notes.str(), "");
}

}  // namespace
}  // namespace sim
