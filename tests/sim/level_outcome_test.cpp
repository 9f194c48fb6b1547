// A level played to its end: a win when the goal is collected, a loss when
// no stack on offer fits anywhere.
#include <gtest/gtest.h>

#include "tests/sim/level_play.h"

namespace sim {
namespace {

using nlohmann::json;
using test::BoltOf;
using test::EventsNamed;

// Plays one fixture level and returns the board after `moves`. The remote and pref lines come
// before kStartLevel because that text begins with launch, and the game must find them at its
// start. The closing state line is what LastState reads. A failed run is reported with EXPECT,
// since gtest's ASSERT macros cannot be used in a function that returns a value.
json PlayFixture(int levelNumber, const std::string& moves) {
  test::SimRun run(test::FixtureLevels());
  const std::string script = std::string(test::kFixtureRemote) + "pref LevelNumber int " +
                             std::to_string(levelNumber) + "\n" + test::kStartLevel + moves + "state\n";
  const RunOutcome outcome = run.Play(script);
  EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.message;
  return run.LastState();
}

TEST(LevelOutcomeTest, AStackThatFillsTheOnlyBoltWithOneColourWinsTheLevel) {
  const json state = PlayFixture(0, "drag slot:left bolt:0\nwait 5\n");
  // LevelNumber counts from zero into the funnel [1, 2, 3], so 0 opens level 1.
  EXPECT_EQ(state["levelId"], 1);
  EXPECT_EQ(state["goal"], json::parse(R"({"remaining": 0, "total": 3})"));
  EXPECT_EQ(state["completed"], true);
  EXPECT_EQ(state["failed"], false);
  EXPECT_EQ(state["touchFree"], false);
  // The completed bolt gives up its nuts: the goal falls from 3 to 0.
  EXPECT_EQ(BoltOf(state, 0)["nuts"], json::array());
  EXPECT_EQ(EventsNamed(state, "level_completed").size(), 1u);
}

TEST(LevelOutcomeTest, AMixedStackOnTheOnlyBoltLosesTheLevel) {
  const json state = PlayFixture(1, "drag slot:left bolt:0\nwait 5\n");
  EXPECT_EQ(state["levelId"], 2);
  EXPECT_EQ(BoltOf(state, 0)["nuts"], json::parse("[0, 1]"));
  EXPECT_EQ(state["failed"], true);
  EXPECT_EQ(state["completed"], false);
  EXPECT_EQ(state["touchFree"], false);
  // Mixed colours complete nothing, so the nuts stay and the goal keeps its 3.
  EXPECT_EQ(state["goal"]["remaining"], 3);
  EXPECT_EQ(EventsNamed(state, "level_completed"), json::array());
}

}  // namespace
}  // namespace sim
