// Leaving a level: the wipe covers the screen from the left, and only then
// the scene reloads into the next level, the same level or the home screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/level/level_manager.h"
#include "game/screens/level_started_ui.h"
#include "tests/game/screens/start_screens_scene.h"

namespace cv {
namespace {

struct LeaveCase {
  const char* name;
  std::function<void(LevelStartedUi&)> leave;
  // Seconds from the leave call to the reload. The test looks one frame before this time and again
  // three frames later, so 1.0 s is checked after 59 and after 62 frames.
  double wipeSeconds;
  // Tells whether the level bar must be back at its hidden x of -310 just before the reload, or
  // still in place at 13.
  bool barSlidesOut;
  int levelNumberAfter;  // from level number 4
};

class LeavingTransition : public StartScreensTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTransition, CoversTheScreenThenReloads) {
  const LeaveCase& c = GetParam();
  int reloads = 0;
  // A reload of scene 1 only adds to the counter, so the old screen stays in place and can still
  // be read.
  engine.RegisterScene(1, "game", [&reloads] { ++reloads; });
  StartScene({.levelNumber = 4});
  RunSeconds(1);
  screen->MoveTransitionAndSetGoal();
  RunSeconds(2);
  // The opening wipe must have hidden the image first, or finding it active after the leave call
  // would prove nothing.
  ASSERT_FALSE(screen->transition->gameObject()->ActiveSelf());

  c.leave(*screen);
  EXPECT_TRUE(screen->transition->gameObject()->ActiveSelf());
  RunSeconds(c.wipeSeconds - kFrame);
  // A negative x means the image is still on its way in from the left.
  EXPECT_LT(screen->transition->rectTransform()->anchoredPosition.x, 0.0f);
  EXPECT_EQ(screen->levelTxtParent->anchoredPosition.x, c.barSlidesOut ? -310.0f : 13.0f);
  EXPECT_EQ(reloads, 0);
  RunFrames(3);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(LevelManager::LevelNumber(), c.levelNumberAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTransition,
    ::testing::Values(LeaveCase{"NextLevel", [](LevelStartedUi& s) { s.MoveCenterTransition(true); }, 1.0, false, 5},
                      LeaveCase{"Restart", [](LevelStartedUi& s) { s.MoveCenterTransition(false); }, 1.0, false, 4},
                      LeaveCase{"Retry", [](LevelStartedUi& s) { s.MoveCenterTransitionAndShowLevel(); }, 1.5, true, 4},
                      LeaveCase{"Home", [](LevelStartedUi& s) { s.MoveCenterTransitionAreYouSure(); }, 1.5, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cv
