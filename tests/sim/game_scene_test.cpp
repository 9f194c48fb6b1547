// The game scene as the simulator sees it before a level is chosen: the
// level map waits for play, the board takes no input, the slots are where a
// finger finds them.
#include <gtest/gtest.h>

#include "app/sim/script_target.h"
#include "tests/sim/sim_run.h"

namespace sim {
namespace {

using nlohmann::json;
using test::SimRun;

TEST(GameSceneTest, TheLevelMapWaitsForPlayWithTheBoardBlocked) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\nwait 3\nstate\n").exitCode, kExitOk);
  const json state = run.LastState();
  EXPECT_EQ(state["level"], 0);
  EXPECT_EQ(state["levelId"], nullptr);
  EXPECT_EQ(state["touchFree"], false);
  EXPECT_EQ(state["goal"], nullptr);
  EXPECT_EQ(state["bolts"], json::array());
  EXPECT_EQ(state["slots"], json::parse(R"({"left": null, "right": null, "center": null})"));
  EXPECT_EQ(state["failed"], false);
  EXPECT_EQ(state["completed"], false);

  const ResolvedTarget play = ResolveTarget("ui:UILevelHandler.playBtn");
  ASSERT_TRUE(play.screenPoint) << play.problem;
  EXPECT_EQ(LandingMismatch("ui:UILevelHandler.playBtn", *play.screenPoint), "");
}

TEST(GameSceneTest, TheSlotsLieLeftToRightBelowTheMiddleOfTheScreen) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\n").exitCode, kExitOk);
  const ResolvedTarget left = ResolveTarget("slot:left");
  const ResolvedTarget center = ResolveTarget("slot:center");
  const ResolvedTarget right = ResolveTarget("slot:right");
  ASSERT_TRUE(left.screenPoint && center.screenPoint && right.screenPoint);
  EXPECT_LT(left.screenPoint->x, center.screenPoint->x);
  EXPECT_LT(center.screenPoint->x, right.screenPoint->x);
  EXPECT_NEAR(center.screenPoint->x, 540, 1);
  EXPECT_LT(center.screenPoint->y, 960);
}

TEST(GameSceneTest, BoostersAreTheStoredCounts) {
  SimRun run;
  ASSERT_EQ(run.Play("pref CleanBoltCount int 2\npref ShuffleCount int 5\nlaunch\nstate\n").exitCode, kExitOk);
  EXPECT_EQ(run.LastState()["boosters"], json::parse(R"({"remove": 2, "swap": 0, "shuffle": 5})"));
}

}  // namespace
}  // namespace sim
