/*
 * Times the start of a level on a scene built by StartScreensTest: the loading overlay, the level
 * map, the press on Play, the hand-over to the level start screen and the transition. Tests wait
 * with RunUntil for a visible change and compare the seconds it took with the sum of the steps
 * that lead to it. Tolerances are a fraction of a frame to two frames, since time moves in whole
 * frames. A pending OpenGoalUi call on the start screen serves as the sign that the hand-over has
 * happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/goals/goal_manager.h"
#include "game/screens/level_hexa_content.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/loading_manager.h"
#include "game/screens/ui_level_handler.h"
#include "tests/game/screens/start_screens_scene.h"

namespace cv {
namespace {

// The level label's x when it is out of view and when it is in place. The tests compare them
// exactly, so a slide must end on the value itself.
constexpr float kHiddenLabelX = -310;
constexpr float kShownLabelX = 13;

float LabelX(const LevelStartedUi* screen) { return screen->levelTxtParent->anchoredPosition.x; }

// Keeps the order of the ids, which is the order of the map tiles, and allows an id to appear
// twice.
std::vector<std::string> PreviewTexts(std::vector<int> ids) {
  std::vector<std::string> texts;
  for (int id : ids) texts.push_back(EmptyLevelText(id));
  return texts;
}

TEST_F(StartScreensTest, FirstSceneOfARunShowsTheOverlayAndSlidesTheBarInWhenItHasFaded) {
  StartScene({.firstSceneOfRun = true});
  EXPECT_TRUE(loading->gameObject()->ActiveSelf());
  EXPECT_TRUE(LevelStartedUi::Statics().SessionStarted);
  const double faded = RunUntil([&] { return !loading->gameObject()->ActiveSelf(); });
  // Wait, then the passes through all the sprites, then a 0.2 s fade. The values are read from the
  // overlay, so the test follows a change in its timing.
  const double overlay = loading->waitDuration + loading->forCount * loading->sprites.size() * loading->duration + 0.2;
  EXPECT_NEAR(faded, overlay, 2 * kFrame);
  // On the frame where the overlay goes, the bar must not have moved yet.
  EXPECT_EQ(LabelX(screen), kHiddenLabelX);
  RunSeconds(0.5);
  EXPECT_EQ(LabelX(screen), kShownLabelX);
}

TEST_F(StartScreensTest, LaterScenesSkipTheOverlayAndSlideTheBarInAfterATenthOfASecond) {
  StartScene({.firstSceneOfRun = false});
  EXPECT_FALSE(loading->gameObject()->ActiveSelf());
  // One frame beyond the delay, enough for the slide to have left its starting position.
  RunSeconds(0.1 + kFrame);
  EXPECT_GT(LabelX(screen), kHiddenLabelX);
  RunSeconds(0.5);
  EXPECT_EQ(LabelX(screen), kShownLabelX);
  EXPECT_FALSE(loading->gameObject()->ActiveSelf());
}

TEST_F(StartScreensTest, LabelsTheLevelOneBased) {
  StartScene({.levelNumber = 0});
  EXPECT_EQ(screen->lvlText->text, "Level 1");
}

TEST_F(StartScreensTest, MapTilesReadTheNextSevenLevelsAndFadeIn) {
  StartScene({.levelNumber = 0, .levelTexts = PreviewTexts({1, 2, 3, 4, 5, 6, 7})});
  std::vector<std::string> numbers;
  // Read right after the first frame: the tiles hold their numbers before they have faded in.
  for (const LevelHexaContent* tile : map->alllevelHexaContents) numbers.push_back(tile->lvlText->text);
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  RunSeconds(2);
  for (const LevelHexaContent* tile : map->alllevelHexaContents) EXPECT_EQ(tile->canvasGroup->alpha, 1.0f);
  EXPECT_TRUE(map->isShake);
}

// The hard list names level ids: the current tile takes the hard look, a
// later hard level only its marker, and a preview that is not a level
// keeps the hardness of the tile below it.
TEST_F(StartScreensTest, HardLevelsAreMarkedByTheirLevelId) {
  std::vector<std::string> texts = PreviewTexts({9, 2, 9, 4, 5, 6, 7});
  texts[3] = "not a level";
  StartScene({.hardLevelIds = {9}, .levelTexts = texts});
  std::vector<bool> marked;
  for (const LevelHexaContent* tile : map->alllevelHexaContents)
    marked.push_back(tile->hardImage->gameObject()->ActiveSelf());
  // Ids 9, 2, 9 give hard, plain, hard. The unreadable fourth text repeats the third tile's true,
  // and 5, 6 and 7 are plain again.
  EXPECT_EQ(marked, (std::vector<bool>{true, false, true, true, false, false, false}));
  const LevelHexaContent* current = map->playableLevelHexaContent;
  EXPECT_EQ(current->image->sprite, current->hardPlayableSprite);
  EXPECT_EQ(map->alllevelHexaContents[2]->image->sprite, map->alllevelHexaContents[2]->UnHardPlayableSprite);
}

// Play: the map fades out, the level is started 0.42 s after the press and
// handed over to the level start screen 0.25 s after that; the goal panel
// opens 0.8 s after the hand-over.
TEST_F(StartScreensTest, PlayStartsTheLevelAndHandsOverAQuarterSecondLater) {
  StartScene({.levelTexts = PreviewTexts({1, 2, 3, 4, 5, 6, 7})});
  // Gives the tiles time to finish fading in before the press.
  RunSeconds(2);
  Tap("UILevelHandler.playBtn");
  EXPECT_FALSE(map->playBtn->interactable);
  const double started = RunUntil([&] { return LevelStarted(); });
  // The steps add up to 0.42 s. Counting begins when Tap returns, up to two frames after the
  // press, which the tolerance covers.
  EXPECT_NEAR(started, 0.1 + 0.1 + 0.05 + 0.17, 2 * kFrame);
  EXPECT_FALSE(screen->IsInvoking("OpenGoalUi"));
  const double handedOver = RunUntil([&] { return screen->IsInvoking("OpenGoalUi"); });
  // 0.25 s is exactly 15 frames, so less than a frame of tolerance is enough.
  EXPECT_NEAR(handedOver, 0.25, kFrame / 2);
  EXPECT_FALSE(map->homeScreen->ActiveSelf());
  // A y scale of zero is the closed panel; the first value above it marks the opening.
  EXPECT_EQ(goals->goalUiParent->LocalScale().y, 0.0f);
  const double panelOpens = RunUntil([&] { return goals->goalUiParent->LocalScale().y > 0; });
  EXPECT_NEAR(panelOpens, 0.8, 1.5 * kFrame);
}

TEST_F(StartScreensTest, PlayVibratesSoftlyAsTheTilesGoAndOnTheHandOver) {
  StartScene({.levelTexts = PreviewTexts({1, 2, 3, 4, 5, 6, 7})});
  RunSeconds(2);
  Tap("UILevelHandler.playBtn");
  RunSeconds(1);
  const std::vector<double> times = HapticTimes();
  ASSERT_EQ(times.size(), 2u);
  // The first vibration comes 0.1 s after the press and the second on the hand-over at 0.67 s,
  // which leaves 0.57 s between them.
  EXPECT_NEAR(times[1] - times[0], 0.1 + 0.05 + 0.17 + 0.25, 2 * kFrame);
}

TEST_F(StartScreensTest, RetrySkipsTheMapAndHandsOverAQuarterSecondAfterTheStart) {
  StartScene({.retryTime = 1, .levelTexts = PreviewTexts({1, 2, 3, 4, 5, 6, 7})});
  // The start is already reported within the first frame, without a press on Play.
  EXPECT_TRUE(LevelStarted());
  const double handedOver = RunUntil([&] { return screen->IsInvoking("OpenGoalUi"); });
  EXPECT_NEAR(handedOver, 0.25, kFrame / 2);
  RunSeconds(1);
  // The map never came in: its current tile is still transparent and nothing shakes.
  EXPECT_EQ(map->playableLevelHexaContent->canvasGroup->alpha, 0.0f);
  EXPECT_FALSE(map->isShake);
}

TEST_F(StartScreensTest, TransitionWipesAwayAndParksOnTheLeft) {
  StartScene({});
  // Lets the bar finish sliding in, so the transition does not overlap it.
  RunSeconds(1);
  screen->MoveTransitionAndSetGoal();
  // Stops at frame 89 of 90 with the image still active; two more frames step over the end.
  RunSeconds(1.5 - kFrame);
  EXPECT_TRUE(screen->transition->gameObject()->ActiveSelf());
  RunSeconds(2 * kFrame);
  EXPECT_FALSE(screen->transition->gameObject()->ActiveSelf());
  // Parked left of the screen at full alpha, the image is ready to cover the screen on the next
  // leave.
  EXPECT_EQ(screen->transition->rectTransform()->anchoredPosition.x, -2226.0f);
  EXPECT_EQ(screen->transition->color.a, 1.0f);
  EXPECT_EQ(screen->lifeParent->anchoredPosition.x, -310.0f);
}

TEST_F(StartScreensTest, OverlayWithoutFramesFadesRightAfterItsWait) {
  StartScene({.firstSceneOfRun = true});
  // The scene's overlay has started; a second run of the sequence with no
  // frames shows how the wait alone leads to the fade.
  loading->StopAllCoroutines();
  // Without passes the middle part of the sequence is zero, which leaves the wait and the 0.2 s
  // fade.
  loading->forCount = 0;
  loading->Play();
  const double faded = RunUntil([&] { return !loading->gameObject()->ActiveSelf(); });
  EXPECT_NEAR(faded, loading->waitDuration + 0.2, 2 * kFrame);
}

}  // namespace
}  // namespace cv
