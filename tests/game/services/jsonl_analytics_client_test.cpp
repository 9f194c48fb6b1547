/*
 * Checks the analytics path at two levels: a client that writes calls as JSON lines to a file
 * while keeping them in memory, and the static facade that feeds such a client. The client tests
 * build it straight on a path, make calls, then read the file back and compare it with the
 * in-memory records. The last test starts an engine on the same folder and readies the local
 * publisher services before it goes through the facade. The tests share one temporary folder path
 * within a process, so the fixture clears it before and after each of them.
 */
#include "game/services/publisher/jsonl_analytics_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "game/level/level_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/publisher/local_publisher_services.h"
#include "game/services/publisher_services.h"

namespace cv {
namespace {

namespace fs = std::filesystem;

// The folder is removed in the constructor as well as in the destructor, so files left by a run
// that ended early cannot add lines to a test.
class AnalyticsSinkTest : public ::testing::Test {
 protected:
  AnalyticsSinkTest() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~AnalyticsSinkTest() override { fs::remove_all(dir); }

  // Reads the file afresh on each call. A missing file gives an empty list, while a line that is
  // not valid JSON, an empty one included, makes parse throw and fails the test.
  std::vector<nlohmann::json> Lines() const {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  // The process id keeps test processes running side by side out of each other's folder. This
  // member must stay declared above the file path, which is initialised from it.
  const fs::path dir = fs::path(testing::TempDir()) / ("analytics_" + std::to_string(::getpid()));
  const fs::path file = dir / "events.jsonl";
};

TEST_F(AnalyticsSinkTest, EveryCallIsOneJsonLine) {
  JsonlAnalyticsClient client(file);
  const EventParameters booster{{"remove", int64_t{3}}};
  const EventParameters item{{"item_name", std::string("coins_small")}};
  client.LevelStarted(3, "3", nullptr);
  client.Event("booster_purchased", 3, &booster);
  client.Event("iap_item_tapped", 3, &item);
  client.LevelCompleted(3, "3", nullptr);
  client.LevelFailed(4, "4", nullptr);

  // Whole objects are compared, so an extra key fails as surely as a missing one: plain events
  // must carry no originalLevelId, and a null parameter pointer must still give an empty params
  // object.
  const std::vector<nlohmann::json> expected = {
      {{"name", "level_started"}, {"level", 3}, {"params", nlohmann::json::object()}, {"originalLevelId", "3"}},
      {{"name", "booster_purchased"}, {"level", 3}, {"params", {{"remove", 3}}}},
      {{"name", "iap_item_tapped"}, {"level", 3}, {"params", {{"item_name", "coins_small"}}}},
      {{"name", "level_completed"}, {"level", 3}, {"params", nlohmann::json::object()}, {"originalLevelId", "3"}},
      {{"name", "level_failed"}, {"level", 4}, {"params", nlohmann::json::object()}, {"originalLevelId", "4"}},
  };
  EXPECT_EQ(Lines(), expected);
  ASSERT_EQ(client.Records().size(), 5u);
  EXPECT_EQ(client.Records()[1].params.at("remove"), EventParameterValue(int64_t{3}));
}

TEST_F(AnalyticsSinkTest, AppendsToWhatAnEarlierRunWrote) {
  // This client is a temporary that is gone at the end of the statement, so the next one opens a
  // file that already holds one line. Its records start empty: two lines in the file, one in
  // memory.
  JsonlAnalyticsClient(file).Event("shop_opened", 1, nullptr);
  JsonlAnalyticsClient later(file);
  later.Event("shop_closed", 1, nullptr);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1]["name"], "shop_closed");
  EXPECT_EQ(later.Records().size(), 1u);
}

TEST_F(AnalyticsSinkTest, UnwritableFileIsLoggedOnceAndCallsAreKept) {
  eng::Log::ClearCapture();
  // The folder "missing" is never created, so the file cannot be opened there.
  JsonlAnalyticsClient client(dir / "missing" / "events.jsonl");
  client.Event("shop_opened", 1, nullptr);
  client.Event("shop_closed", 1, nullptr);
  int errors = 0;
  for (const eng::LogLine& line : eng::Log::Captured())
    errors += line.level == eng::LogLevel::Error && line.text.find("events.jsonl") != std::string::npos;
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(client.Records().size(), 2u);
}

// The facade reports the stored level number + 1 and reaches the client
// the start-up made ready in the engine's data folder.
TEST_F(AnalyticsSinkTest, FacadeSendsToTheRunsClientInTheDataFolder) {
  eng::EngineConfig config;
  config.dataDir = dir;
  eng::Engine engine(std::move(config));
  // The stored number is 4, so events must report 5, both as the level and as the text of
  // originalLevelId.
  engine.GetPrefs().SetInt(kLevelNumberKey, 4);
  ReadyLocalPublisherServices(engine);

  AnalyticsManager::LevelStarted();
  AnalyticsManager::IAPItemTapped("coins_small");

  const std::vector<nlohmann::json> lines = Lines();
  // Two facade calls give three lines, because a tapped item is sent twice: once under a general
  // name with the item as a parameter, once with the item's name built into the event name.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "level_started");
  EXPECT_EQ(lines[0]["originalLevelId"], "5");
  EXPECT_EQ(lines[1], (nlohmann::json{{"name", "iap_item_tapped"}, {"level", 5}, {"params", {{"item_name", "coins_small"}}}}));
  EXPECT_EQ(lines[2]["name"], "coins_small_iap_item_tapped");
  EXPECT_EQ(lines[2]["params"], nlohmann::json::object());
}

}  // namespace
}  // namespace cv
