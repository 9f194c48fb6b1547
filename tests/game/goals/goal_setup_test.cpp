/*
 * Checks how a level's goal is put together, counted down and won. The total comes from the goal
 * records, the level's own count, earlier completions and the remote goal; a saved count then
 * decides how much of it remains. Later tests complete bolts and follow the counter, the bar and
 * the win together. Goals that are already met are judged separately, by a check some time after
 * the set-up, so those tests step up to that moment frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/remote/remote_values.h"
#include "engine/ui/text.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/board/touch_handler.h"
#include "game/boosters/booster_manager_ui.h"
#include "game/screens/user_interface.h"
#include "tests/game/goals/goal_scene.h"

namespace cv {
namespace {

// The total is the whole goal, remaining is what the counter shows, and collected is the
// difference between them.
struct SetUpCase {
  const char* name;
  GoalLevel level;
  int completedBefore = 0;  // "7goalIncrease"
  int savedCount = -1;      // "-5activeGoalCountt3"; -1 means nothing saved
  int total;
  int remaining;
  int collected;
};

class GoalSetUpTest : public GoalTest, public ::testing::WithParamInterface<SetUpCase> {};

// The preferences are written first, because the set-up reads the earlier completions and the
// saved count.
TEST_P(GoalSetUpTest, TotalCounterBarAndFill) {
  const SetUpCase& c = GetParam();
  engine.GetPrefs().SetInt(GoalManager::GoalIncreaseKey(kLevelId), c.completedBefore);
  engine.GetPrefs().SetInt(SavedCountKey(), c.savedCount);
  BuildLevel(c.level);
  SetUpGoal();

  EXPECT_EQ(goals->rainbowTotal, c.total);
  EXPECT_EQ(rainbow->currentGoalCount, c.remaining);
  EXPECT_EQ(rainbow->id, kRainbowGoalId);
  EXPECT_EQ(goals->activeRainbowNut, rainbow);
  EXPECT_EQ(goals->currentValueTxt->text, std::to_string(c.collected));
  EXPECT_EQ(goals->totalValueTxt->text, "/" + std::to_string(c.total));
  // The bar is reckoned in bolts of five. A total of 25 makes 5 bolts of 0.16 each; 13 collected
  // nuts are 2.6 bolts, so the fill is 0.2 + 0.416 = 0.616.
  const float perBolt = 0.8f / (static_cast<float>(c.total) / 5.0f);
  EXPECT_FLOAT_EQ(Fill(), perBolt * (static_cast<float>(c.collected) / 5.0f) + 0.2f);
}

const GoalLevel kTwoRecords{.goals = {{0, 10}, {1, 15}}};

// Each earlier completion adds 5, so two turn 25 into 35. A remote goal replaces the sum instead
// of adding to it, except in editor mode. A saved 12 of 25 leaves 13 collected, while a saved 30
// is cut to 25 so that the collected number cannot go below zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalSetUpTest,
    ::testing::Values(SetUpCase{"RecordsAddUp", kTwoRecords, 0, -1, 25, 25, 0},
                      SetUpCase{"RecordsAddToLevelCount", {.goals = {{0, 10}}, .rainbowCount = 6}, 0, -1, 16, 16, 0},
                      SetUpCase{"EachCompletionAddsIncrease", kTwoRecords, 2, -1, 35, 35, 0},
                      SetUpCase{"RemoteGoalReplacesSum", {.goals = {{0, 10}, {1, 15}}, .remoteRainbowCount = 40}, 0,
                                -1, 40, 40, 0},
                      SetUpCase{"EditorIgnoresRemoteGoal",
                                {.goals = {{0, 10}, {1, 15}}, .remoteRainbowCount = 40, .editorMode = true}, 0, -1,
                                25, 25, 0},
                      SetUpCase{"ResumesSavedCount", kTwoRecords, 0, 12, 25, 12, 13},
                      SetUpCase{"SavedCountOfLargerGoalIsCut", kTwoRecords, 0, 30, 25, 25, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test on the parameterised fixture, so GetParam() must not be called here. The 40 has to
// replace the level's own count, so that other readers of the level data see the same goal.
TEST_F(GoalSetUpTest, RemoteGoalGoesIntoTheLevelsRainbowCount) {
  BuildLevel({.goals = {{0, 10}}, .remoteRainbowCount = 40});
  SetUpGoal();
  EXPECT_EQ(RainbowCount(), 40);
}

TEST_F(GoalTest, FiveBoltsOfFiveWinTheLevelOfTwentyFive) {
  BuildLevel({.goals = {{0, 10}, {1, 15}}});
  SetUpGoal();
  // Lets the start check pass first, so that a win seen later comes from the completions.
  RunSeconds(2);
  for (int i = 0; i < 4; ++i) {
    CompleteBolt(5);
    RunSeconds(0.5);
    EXPECT_FALSE(ui->isCompleted) << "after completion " << i + 1;
  }
  // Four bolts of five are 20 of 25 nuts: 0.2 + 0.64 = 0.84.
  EXPECT_NEAR(Fill(), 0.2f + 0.8f * 20 / 25, 1e-5);
  CompleteBolt(5);
  RunSeconds(0.5);
  EXPECT_EQ(rainbow->currentGoalCount, 0);
  EXPECT_TRUE(goals->activeGoalNuts.empty());
  EXPECT_NEAR(Fill(), 1.0f, 1e-5);
  EXPECT_EQ(goals->currentValueTxt->text, "25");
  EXPECT_TRUE(ui->isCompleted);
}

// The bar, its number and the targets that follow them count the nuts a
// completed bolt brought, its capacity, as the counter does.
TEST_F(GoalTest, BarCountsTheNutsEachBoltBrought) {
  BuildLevel({.rainbowCount = 12});
  SetUpGoal();
  RunSeconds(2);
  CompleteBolt(3);
  RunSeconds(0.5);
  EXPECT_EQ(rainbow->currentGoalCount, 9);
  EXPECT_EQ(goals->nextRainbowCount, 3);
  EXPECT_EQ(goals->currentValueTxt->text, "3");
  EXPECT_NEAR(Fill(), 0.2f + 0.8f * 3 / 12, 1e-5);
  // Two bolts complete with no frame between them, while the bar has had no time to move. Both
  // must count: 3 + 4 + 5 = 12.
  CompleteBolt(4);
  CompleteBolt(5);
  RunSeconds(0.5);
  EXPECT_EQ(goals->currentValueTxt->text, "12");
  EXPECT_NEAR(Fill(), 1.0f, 1e-5);
  EXPECT_TRUE(ui->isCompleted);
}

// A goal already met (restored at 0, or a total of 0 or less) wins the
// level at the start check, 1.5 s after the set-up, and never divides by it.
struct MetGoalCase {
  const char* name;
  GoalLevel level;
  int savedCount;
};

class MetGoalTest : public GoalTest, public ::testing::WithParamInterface<MetGoalCase> {};

TEST_P(MetGoalTest, CountsAsCompleteAtTheStartCheck) {
  engine.GetPrefs().SetInt(SavedCountKey(), GetParam().savedCount);
  BuildLevel(GetParam().level);
  SetUpGoal();
  // Stops one frame before the check, so the level must still be open; the next frame completes
  // it.
  RunSeconds(1.5 - kFrame);
  EXPECT_FALSE(ui->isCompleted);
  RunSeconds(kFrame);
  EXPECT_TRUE(ui->isCompleted);
  // The entrance that normally frees the board ends at about the same time as the check. One more
  // frame lets a late opening show itself.
  RunSeconds(kFrame);
  EXPECT_FALSE(touch->touchFree) << "a level won at its start is not opened for play";
  EXPECT_EQ(boosters->openRequests, 0);
  // With a total of 0 a plain division would give NaN, which would then stay in the bar's scale.
  EXPECT_FALSE(std::isnan(Fill()));
  EXPECT_FALSE(std::isnan(goals->currentIncreaseFilledValue));
}

// The last case has a saved count but no goal to go with it; the saved 12 must not reopen the
// level.
INSTANTIATE_TEST_SUITE_P(Cases, MetGoalTest,
                         ::testing::Values(MetGoalCase{"RestoredAtZero", {.rainbowCount = 25}, 0},
                                           MetGoalCase{"TotalZero", {}, -1},
                                           MetGoalCase{"TotalBelowZero", {.rainbowCount = -5}, -1},
                                           MetGoalCase{"TotalZeroWithSavedCount", {}, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalTest, OpenGoalIsNotJudgedCompleteAtTheStartCheck) {
  BuildLevel({.rainbowCount = 25});
  SetUpGoal();
  // Twice the time of the start check, so the check has run and left the open goal alone.
  RunSeconds(3);
  EXPECT_FALSE(ui->isCompleted);
  EXPECT_EQ(goals->activeGoalNuts.size(), 1u);
}

}  // namespace
}  // namespace cv
