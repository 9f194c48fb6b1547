// A level left half played (focus lost, the process ended) and opened again.
// With the level-saving switch on it comes back as it was left: the bolts
// with their hidden nuts, the stacks on offer, the spawn sequence's place
// and the goal count. With it off it starts again from its file.
#include <gtest/gtest.h>

#include "tests/sim/level_play.h"

namespace sim {
namespace {

using nlohmann::json;
using test::BoltOf;

// The resume fixture: a bolt with two hidden nuts, a capacity-2 bolt that
// the centre stack completes at once, and a spawn sequence of two sets.
constexpr const char* kPlayAndLeave =
    "state\n"
    "drag slot:left bolt:3\nwait 3\n"
    "drag slot:center bolt:4\nwait 5\n"
    "state\n"
    "focus lost\nrestart\n";

std::vector<json> PlayLeaveAndReturn(bool levelSaving) {
  test::SimRun run(test::FixtureLevels());
  const std::string script = std::string(test::kFixtureRemote) + "remote life_system_like_hexa " +
                             (levelSaving ? "true" : "false") + "\npref LevelNumber int 2\n" + test::kStartLevel +
                             kPlayAndLeave + "wait 3\ntap ui:UILevelHandler.playBtn\nwait 5\nstate\n" +
                             "drag slot:right bolt:1\nwait 5\nstate\n";
  const RunOutcome outcome = run.Play(script);
  EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.message;
  return run.States();
}

void ExpectSameBoard(const json& actual, const json& expected) {
  EXPECT_EQ(actual["levelId"], expected["levelId"]);
  EXPECT_EQ(actual["bolts"], expected["bolts"]);
  EXPECT_EQ(actual["slots"], expected["slots"]);
  EXPECT_EQ(actual["goal"], expected["goal"]);
}

TEST(LevelResumeTest, WithLevelSavingOnTheLevelComesBackAsItWasLeft) {
  const std::vector<json> states = PlayLeaveAndReturn(true);
  ASSERT_EQ(states.size(), 4u);
  const json& left = states[1];
  // What was left differs from the fresh level in every part that is saved.
  ASSERT_LT(left["goal"]["remaining"], left["goal"]["total"]);
  ASSERT_EQ(BoltOf(left, 0)["hidden"], json::parse("[0, 1]"));
  ASSERT_EQ(BoltOf(left, 3)["nuts"], json::parse("[4, 4, 4]"));
  ASSERT_EQ(left["slots"], json::parse(R"({"left": null, "center": null, "right": [0]})"));

  ExpectSameBoard(states[2], left);
  // The spawn sequence goes on where it was: its entries 4 to 6 come next.
  EXPECT_EQ(states[3]["slots"], json::parse(R"({"left": [1, 1], "right": [3], "center": [3, 3]})"));
}

TEST(LevelResumeTest, WithLevelSavingOffTheLevelStartsAgainFromItsFile) {
  const std::vector<json> states = PlayLeaveAndReturn(false);
  ASSERT_EQ(states.size(), 4u);
  const json& fresh = states[0];
  ASSERT_NE(states[1]["bolts"], fresh["bolts"]);
  ExpectSameBoard(states[2], fresh);
}

}  // namespace
}  // namespace sim
