// The home screen's bottom menu as a player meets it: the screens the
// state lists as the tabs switch and play starts.
#include <gtest/gtest.h>

#include "tests/sim/sim_run.h"

namespace sim {
namespace {

using nlohmann::json;

TEST(HomeScreensTest, TabsSwitchBetweenTheHomeScreenAndTheShopUntilPlayStarts) {
  test::SimRun run;
  ASSERT_EQ(run.Play("launch\nwait 3\nstate\n"
                     "tap ui:BottomMenuHandler.ShopPressed\nwait 1\nstate\n"
                     "tap ui:BottomMenuHandler.HomePressed\nwait 1\nstate\n"
                     "tap ui:UILevelHandler.playBtn\nwait 6\nstate\n")
                .exitCode,
            kExitOk);
  const auto states = run.States();
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["screens"], json::array({"home"}));
  EXPECT_EQ(states[1]["screens"], json::array({"shop"}));
  EXPECT_EQ(states[2]["screens"], json::array({"home"}));
  EXPECT_EQ(states[3]["screens"], json::array());
  EXPECT_TRUE(states[3]["touchFree"]);
  EXPECT_EQ(run.notes.str(), "");
}

}  // namespace
}  // namespace sim
