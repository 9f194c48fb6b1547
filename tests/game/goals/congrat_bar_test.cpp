/*
 * Checks the fill of the congratulation bar on the level start screen: hidden without a target,
 * carried over on resume, raised by a bolt, and moved away when the goal is reached. An empty bar
 * has a fill of 0.2, and the remaining 0.8 is shared out over maxTarget. Tests set the targets and
 * call CalculateBar before any SetBarFilled.
 */
#include "game/goals/congrat_bar_manager.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/level_start_screen.h"
#include "game/screens/level_started_ui.h"

namespace cv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The bar of the level start screen's top bar, before its reward popup
// exists: it shows the nuts collected towards maxTarget.
class CongratBarTest : public ::testing::Test {
 protected:
  CongratBarTest() {
    screen = scene::BuildLevelStartScreen(nullptr);
    bar = CongratBarManager::Instance();
    engine.Frame(kFrame);
  }
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.Frame(kFrame);
  }

  eng::Engine engine;
  LevelStartedUi* screen = nullptr;
  CongratBarManager* bar = nullptr;
};

TEST_F(CongratBarTest, LevelWithoutATargetHidesTheBar) {
  bar->maxTarget = 0;
  bar->CalculateBar();
  EXPECT_FALSE(bar->filledImg->gameObject()->ActiveSelf());
}

// 20 nuts against a target of 15 are one whole reward and 5 over. Only the 5 count: 0.2 + 0.8 * 5
// / 15 is about 0.467.
TEST_F(CongratBarTest, ResumedLevelCarriesTheNutsBeyondWholeRewards) {
  bar->maxTarget = 15;
  bar->currentTarget = 20;
  bar->CalculateBar();
  EXPECT_EQ(bar->currentTarget, 5);
  EXPECT_FLOAT_EQ(bar->filledImg->fillAmount, 0.2f + 0.8f / 3);
}

TEST_F(CongratBarTest, StepsByTheNutsABoltBrought) {
  bar->maxTarget = 15;
  bar->CalculateBar();
  bar->SetBarFilled(0.5f, 3);
  // The fill has reached its new value by then: 0.2 + 0.8 * 3 / 15 = 0.36.
  RunSeconds(0.35);
  EXPECT_NEAR(bar->filledImg->fillAmount, 0.2f + 0.8f * 3 / 15, 1e-5);
}

TEST_F(CongratBarTest, GoalReachedSlidesTheBarOutInsteadOfFillingIt) {
  bar->maxTarget = 15;
  bar->CalculateBar();
  // A known starting place, so that -310 can only come from the slide. The fill must stay at 0.2,
  // although 5 of 15 nuts would raise it to about 0.467.
  screen->congratBar->anchoredPosition.x = 16;
  bar->SetBarFilled(1.0f, 5);
  RunSeconds(0.25);
  EXPECT_EQ(screen->congratBar->anchoredPosition.x, -310.0f);
  EXPECT_FLOAT_EQ(bar->filledImg->fillAmount, 0.2f);
}

}  // namespace
}  // namespace cv
