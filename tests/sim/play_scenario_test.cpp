// The first moves a player makes on the first shipped level, as a script.
#include <gtest/gtest.h>

#include "tests/sim/level_play.h"

namespace sim {
namespace {

using nlohmann::json;
using test::BoltOf;
using test::kStartLevel;
using test::SimRun;

TEST(PlayScenarioTest, TheCentreStackDraggedOntoABoltScrewsOnThere) {
  SimRun run;
  ASSERT_EQ(run.Play(std::string(kStartLevel) + "state\ndrag slot:center bolt:3\nwait 3\nstate\n").exitCode, kExitOk);
  EXPECT_EQ(run.notes.str(), "");
  const auto states = run.States();
  const json& before = states[0];
  const json& after = states[1];
  ASSERT_EQ(before["levelId"], 1);
  ASSERT_EQ(before["touchFree"], true);
  const json stack = before["slots"]["center"];
  ASSERT_TRUE(stack.is_array() && !stack.empty());
  ASSERT_EQ(BoltOf(before, 3)["nuts"], json::array());

  EXPECT_EQ(BoltOf(after, 3)["nuts"], stack);
  EXPECT_EQ(BoltOf(after, 3)["busy"], false);
  EXPECT_EQ(after["slots"]["center"], nullptr);
  EXPECT_EQ(after["slots"]["left"], before["slots"]["left"]);
  EXPECT_EQ(after["slots"]["right"], before["slots"]["right"]);
  EXPECT_EQ(after["goal"], before["goal"]);
  EXPECT_EQ(test::EventsNamed(after, "level_started"), json::parse(R"([{"name": "level_started", "level": 1,
      "originalLevelId": "1", "params": {}}])"));
}

// The drag ends where the stack's trigger, lifted and offset from the
// finger, meets the cell: near cells and far ones alike.
TEST(PlayScenarioTest, ADragReachesEveryCellOfTheBoard) {
  for (int bolt = 0; bolt < 7; ++bolt) {
    SCOPED_TRACE("bolt " + std::to_string(bolt));
    SimRun run;
    const std::string drag = "drag slot:left bolt:" + std::to_string(bolt) + "\n";
    ASSERT_EQ(run.Play(std::string(kStartLevel) + "state\n" + drag + "wait 3\nstate\n").exitCode, kExitOk);
    const json before = run.States()[0];
    EXPECT_EQ(BoltOf(run.LastState(), bolt)["nuts"], before["slots"]["left"]);
  }
}

}  // namespace
}  // namespace sim
