#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/board/failure_manager.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "tests/game/goals/goal_scene.h"

namespace cv {
namespace {

constexpr int kNothing = -99;

struct FocusCase {
  const char* name;
  bool savingOn;
  bool setUp;
  bool judgedLost;
  int stored;  // what "-5activeGoalCountt3" holds afterwards
};

class GoalFocusSaveTest : public GoalTest, public ::testing::WithParamInterface<FocusCase> {};

// Only a counter in play keeps its count: a counter not yet set up (the
// home screen, or the second before the goal set-up) would store a count
// of 0, which the next set-up reads as a level already won.
TEST_P(GoalFocusSaveTest, LosingFocusStoresTheCountOnlyForALevelInPlay) {
  const FocusCase& c = GetParam();
  BuildLevel({.rainbowCount = 25, .savingOn = c.savingOn});
  if (c.judgedLost) eng::NewGameObject("FailureManager")->AddComponent<FailureManager>()->isItFailureLevel = true;
  if (c.setUp) {
    SetUpGoal();
    CompleteBolt(5);
  }
  engine.SetApplicationFocus(false);
  EXPECT_EQ(engine.GetPrefs().GetInt(SavedCountKey(), kNothing), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalFocusSaveTest,
                         ::testing::Values(FocusCase{"SavingOn", true, true, false, 20},
                                           FocusCase{"SavingOff", false, true, false, kNothing},
                                           FocusCase{"JudgedLost", true, true, true, kNothing},
                                           FocusCase{"NotSetUp", true, false, false, kNothing}),
                         [](const auto& info) { return std::string(info.param.name); });

// The explicit save (give-up, settings, lives) does not ask the switch.
TEST_F(GoalTest, SaveLevelSystemStoresTheCountLeftWithSavingOff) {
  BuildLevel({.rainbowCount = 25, .savingOn = false});
  SetUpGoal();
  CompleteBolt(5);
  rainbow->SaveLevelSystem();
  EXPECT_EQ(engine.GetPrefs().GetInt(SavedCountKey(), kNothing), 20);
}

TEST_F(GoalTest, ClearingStoresNothingSavedForEveryCounter) {
  BuildLevel({.rainbowCount = 25});
  SetUpGoal();
  rainbow->SaveLevelSystem();
  goals->SetClearPrefs();
  ASSERT_GT(goals->goalNuts.size(), 1u);
  for (const GoalNut* counter : goals->goalNuts)
    EXPECT_EQ(engine.GetPrefs().GetInt(counter->SavedCountKey(), kNothing), -1) << counter->SavedCountKey();
}

}  // namespace
}  // namespace cv
