// The shipped levels and remote values, as a level designer and the
// publisher hand them over.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

#include "app/levels/level_commands.h"
#include "engine/remote/remote_values.h"
#include "game/level/bolt_data.h"
#include "game/level/level_design_data.h"
#include "game/level/level_json.h"
#include "game/level/level_texts.h"

namespace levels {
namespace {
namespace fs = std::filesystem;

const fs::path kContent = fs::path(CORVALLE_SOURCE_DIR) / "content";
// The least number of level files, and the exact length of the level funnel. A thirteenth file
// passes the id test, but a funnel that lists it fails.
constexpr int kShippedLevels = 12;

// Entry i holds level id i + 1. The id test checks for null entries; the other tests dereference
// them and count on there being none.
std::vector<std::unique_ptr<cv::LevelJsonData>> ShippedLevels() {
  std::vector<std::unique_ptr<cv::LevelJsonData>> levels;
  for (const std::string& text : cv::LoadLevelTexts(kContent / "levels")) levels.push_back(cv::LevelJson::Read(text));
  return levels;
}

// Picks the bolts out of the mixed records, in file order. The pointers belong to `level`, which
// must outlive the result.
std::vector<const cv::BoltData*> Bolts(const cv::LevelJsonData& level) {
  std::vector<const cv::BoltData*> bolts;
  for (const auto& record : level.allObjects)
    if (const auto* bolt = dynamic_cast<const cv::BoltData*>(record.get())) bolts.push_back(bolt);
  return bolts;
}

// Returns the first design record, still owned by `level`. A level without one throws, which ends
// the test as a failure.
const cv::LevelDesignData& Design(const cv::LevelJsonData& level) {
  for (const auto& record : level.allObjects)
    if (const auto* design = dynamic_cast<const cv::LevelDesignData*>(record.get())) return *design;
  throw std::logic_error("no level design");
}

TEST(ShippedContent, EveryLevelFileIsSound) {
  std::vector<fs::path> files;
  // Takes every entry of the folder without looking at its name, so whatever is put there has to
  // validate as a level.
  for (const auto& entry : fs::directory_iterator(kContent / "levels")) files.push_back(entry.path());
  std::ostringstream report;
  EXPECT_EQ(ValidateLevels(files, report), 0) << report.str();
}

TEST(ShippedContent, LevelIdsOneToTwelveWithoutGaps) {
  const auto levels = ShippedLevels();
  ASSERT_GE(levels.size(), static_cast<size_t>(kShippedLevels));
  for (size_t i = 0; i < levels.size(); ++i) {
    ASSERT_NE(levels[i], nullptr) << "no level id " << i + 1;
    EXPECT_EQ(levels[i]->level_id, static_cast<int>(i) + 1);
  }
}

TEST(ShippedContent, TheLevelsUseEveryCapacityHiddenNutsAndJokers) {
  std::set<int> capacities;
  bool hidden = false, joker = false;
  for (const auto& level : ShippedLevels()) {
    for (const cv::BoltData* bolt : Bolts(*level)) {
      // The number behind a bolt type is its capacity in nuts.
      capacities.insert(static_cast<int>(bolt->boltType));
      hidden = hidden || !bolt->unknownNuts.unknownNutsIds.empty();
      const auto& nuts = bolt->activeNuts.activeNutsIds;
      // Nut id 100 is the joker.
      joker = joker || std::count(nuts.begin(), nuts.end(), 100) > 0;
    }
  }
  // Compares the exact set, so a capacity outside 2 to 5 fails just as an unused one does.
  EXPECT_EQ(capacities, (std::set<int>{2, 3, 4, 5}));
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(joker);
}

// The tutorial leaves bolts 0 and 1 playable: the centre slot's first stack
// (entry 2) goes onto bolt 1, the left slot's (entry 0) onto bolt 0, and the
// two together fill one bolt with one colour.
TEST(ShippedContent, LevelOneIsLaidOutForTheTutorial) {
  const auto levels = ShippedLevels();
  const auto bolts = Bolts(*levels[0]);
  ASSERT_GE(bolts.size(), 3u);
  const cv::BoltData& first = *bolts[0];
  const cv::BoltData& second = *bolts[1];
  EXPECT_EQ(first.prefsId, 0);
  EXPECT_EQ(second.prefsId, 1);
  EXPECT_LT(glm::distance(first.Position, second.Position), 1.45f);
  EXPECT_TRUE(first.activeNuts.activeNutsIds.empty());
  EXPECT_TRUE(second.activeNuts.activeNutsIds.empty());
  const auto& stacks = Design(*levels[0]).nutIdsHandler;
  ASSERT_GE(stacks.size(), 3u);
  const std::vector<int>& centre = stacks[2].nutIds;
  const std::vector<int>& left = stacks[0].nutIds;
  // With a capacity of 4, for example, stacks of 1 and 3 or of 2 and 2 would fit.
  EXPECT_EQ(centre.size() + left.size(), static_cast<size_t>(first.boltType));
  EXPECT_EQ(first.boltType, second.boltType);
  // Both stacks are held against the same nut, which makes them one colour together.
  for (int id : left) EXPECT_EQ(id, centre[0]);
  for (int id : centre) EXPECT_EQ(id, centre[0]);
}

TEST(ShippedContent, TheRemoteValuesPlayLevelsOneToTwelveInOrderWithTheirGoals) {
  eng::RemoteValues remote;
  ASSERT_TRUE(remote.OverlayFile(kContent / "remote_config.json"));
  std::vector<int> oneToTwelve(kShippedLevels);
  std::iota(oneToTwelve.begin(), oneToTwelve.end(), 1);
  EXPECT_EQ(remote.GetIntList("level_funnel", {}), oneToTwelve);
  // The fallback of -1 tells a list that is present and empty from a missing key, which would
  // return the fallback and fail.
  EXPECT_TRUE(remote.GetIntList("level_congrats_popup_target_list", {-1}).empty());
  EXPECT_TRUE(remote.GetIntList("level_congrats_popup_target_list_recurring", {-1}).empty());

  const auto levels = ShippedLevels();
  // A level's goal is its rainbow count plus the counts of all its goals: a rainbow count of 2
  // with goals of 10 and 15 gives 27. Ids start at 1 and the vector at 0.
  const auto goalOf = [&](int id) {
    int goal = Design(*levels[id - 1]).rainbowHandler.rainbowCount;
    for (const cv::GoalHandler& g : Design(*levels[id - 1]).goalHandler) goal += g.count;
    return goal;
  };
  // Pairs the two lists by position: target i belongs to the level whose id is entry i. The
  // lengths must match before the loop indexes both, and a failed ASSERT leaves only this lambda,
  // so the other pair of lists is still checked.
  const auto targetsOf = [&](const char* listKey, const char* targetKey) {
    const std::vector<int> ids = remote.GetIntList(listKey, {});
    const std::vector<int> targets = remote.GetIntList(targetKey, {});
    ASSERT_EQ(targets.size(), ids.size()) << targetKey;
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(targets[i], goalOf(ids[i])) << targetKey << " " << i;
  };
  targetsOf("level_funnel", "target_values");
  targetsOf("level_funnel_recurring", "target_values_recurring");
}

}  // namespace
}  // namespace levels
