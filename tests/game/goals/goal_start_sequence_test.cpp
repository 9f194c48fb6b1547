#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/board/touch_handler.h"
#include "game/boosters/booster_manager_ui.h"
#include "game/goals/goal_manager.h"
#include "game/screens/ui_level_handler.h"
#include "tests/game/goals/goal_scene.h"

namespace cv {
namespace {

// From the goal panel's opening: the set-up when the panel has unfolded
// (0.2 s), its entrance 1.25 s after the set-up, the board freed when the
// entrance ends (0.25 s later) and the start check 1.5 s after the set-up.
class GoalStartSequenceTest : public GoalTest {
 protected:
  void SetUp() override {
    BuildLevel({.rainbowCount = 25});
    UILevelHandler::SetRetryTime(1);
    goals->OpenGoalUi();
  }
  // Runs to one frame before `seconds` after the opening.
  void RunToJustBefore(double seconds) { RunSeconds(seconds - elapsed_ - kFrame), elapsed_ = seconds - kFrame; }
  void RunOneFrame() { RunSeconds(kFrame), elapsed_ += kFrame; }

 private:
  double elapsed_ = 0;
};

TEST_F(GoalStartSequenceTest, SetUpWhenThePanelHasUnfolded) {
  RunToJustBefore(0.2);
  EXPECT_EQ(goals->rainbowTotal, 0);
  RunOneFrame();
  EXPECT_EQ(goals->rainbowTotal, 25);
  EXPECT_NEAR(goals->goalUiParent->LocalScale().y, 0.2038335f, 1e-6);
}

TEST_F(GoalStartSequenceTest, EntranceLabelsTheLevelAfterOneAndAQuarterSeconds) {
  RunToJustBefore(0.2 + 1.25);
  EXPECT_EQ(goals->levelNumberTxt->text, "");
  RunOneFrame();
  EXPECT_EQ(goals->levelNumberTxt->text, "Level " + std::to_string(kLevelNumber + 1));
}

TEST_F(GoalStartSequenceTest, BoardFreedAndBoostersAskedForWhenTheEntranceEnds) {
  RunToJustBefore(0.2 + 1.25 + 0.25);
  EXPECT_FALSE(touch->touchFree);
  EXPECT_EQ(boosters->openRequests, 0);
  RunOneFrame();
  EXPECT_TRUE(touch->touchFree);
  EXPECT_EQ(boosters->openRequests, 1);
  EXPECT_EQ(goals->goalUiParent->Position(), eng::Vec3(0.0f, 4.725f, 4.706f));
}

TEST_F(GoalStartSequenceTest, StartCheckRunsOnceOneAndAHalfSecondsAfterTheSetUp) {
  RunToJustBefore(0.2 + 1.5);
  EXPECT_TRUE(goals->IsInvoking("FailedControl"));
  RunOneFrame();
  EXPECT_FALSE(goals->IsInvoking("FailedControl"));
  EXPECT_FALSE(goals->IsInvoking("CompletedLevelForPrefs"));
}

TEST_F(GoalStartSequenceTest, CounterReachingTheBarEndsTheRetry) {
  RunToJustBefore(0.2 + 1.5 + 0.25);
  EXPECT_EQ(UILevelHandler::RetryTime(), 1);
  RunOneFrame();
  EXPECT_EQ(UILevelHandler::RetryTime(), 0);
}

}  // namespace
}  // namespace cv
