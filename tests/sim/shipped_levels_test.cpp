// Every shipped level can be won: each has a recorded winning play
// (tests/sim/scripts/level_<id>_win.sim, found with tools/solve_level.py),
// replayed through the real rules at the level number the shipped funnel
// gives the level, since the random stacks depend on that number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/sim/sim_run.h"

namespace sim {
namespace {

using nlohmann::json;

const std::filesystem::path kContent = CORVALLE_SOURCE_DIR "/content";
const std::filesystem::path kScripts = CORVALLE_TEST_DIR "/sim/scripts";

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<int> ShippedLevelIds() {
  std::vector<int> ids;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "levels"))
    if (entry.path().extension() == ".json") ids.push_back(json::parse(ReadText(entry.path()))["level_id"]);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The level number at which the shipped funnel first plays `levelId`.
std::optional<int> FunnelLevelNumber(int levelId) {
  const json funnel = json::parse(ReadText(kContent / "remote_config.json"))["level_funnel"]["values"];
  for (size_t n = 0; n < funnel.size(); ++n)
    if (funnel[n] == levelId) return static_cast<int>(n);
  return std::nullopt;
}

std::optional<int> ScriptLevelNumber(const std::string& script) {
  std::smatch match;
  static const std::regex kLevelNumber(R"(^pref LevelNumber int (\d+)$)", std::regex::multiline);
  if (!std::regex_search(script, match, kLevelNumber)) return std::nullopt;
  return std::stoi(match[1]);
}

class ShippedLevelTest : public testing::TestWithParam<int> {};

TEST_P(ShippedLevelTest, ItsRecordedPlayWinsAtItsFunnelLevelNumber) {
  const int levelId = GetParam();
  char name[32];
  std::snprintf(name, sizeof name, "level_%03d_win.sim", levelId);
  const std::filesystem::path file = kScripts / name;
  ASSERT_TRUE(std::filesystem::exists(file)) << "no winning play recorded for level id " << levelId << ": " << file;
  const std::string script = ReadText(file);
  const auto levelNumber = FunnelLevelNumber(levelId);
  ASSERT_TRUE(levelNumber) << "the shipped funnel never plays level id " << levelId;
  ASSERT_EQ(ScriptLevelNumber(script), levelNumber) << file;

  test::SimRun run;
  const RunOutcome outcome = run.Play(script);
  ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.message;
  const json state = run.LastState();
  EXPECT_EQ(state["levelId"], levelId);
  EXPECT_EQ(state["completed"], true);
  EXPECT_EQ(state["failed"], false);
  EXPECT_LE(state["goal"]["remaining"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevelTest, testing::ValuesIn(ShippedLevelIds()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace sim
