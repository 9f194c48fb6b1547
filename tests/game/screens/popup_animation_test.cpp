/*
 * Follows a popup through opening, the late reveal of its close button, closing and reopening, by
 * sampling scale and alpha at set times. The fixture builds a real panel with buttons on a canvas,
 * attaches PopupAnimation to it and steps the engine at 60 frames a second. Opening and closing
 * also go through the shared dimmer, so the tests watch the board's touch flag along with the
 * panel.
 */
#include "game/screens/popup_animation.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/audio/audio_play_record.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_backend.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/board/touch_handler.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/scene/scene_ui.h"
#include "game/scene/service_managers.h"
#include "game/screens/pop_up_manager.h"

namespace cv {
namespace {

constexpr double kFrame = 1.0 / 60;

// A popup as the game's popups use the pattern: a panel with a group, an
// OK button and a close button revealed 2 s after the scale-in.
struct TestPopup : eng::Component {
  PopupAnimation popup;
  int okPresses = 0;
  int closedCalls = 0;
};

class PopupAnimationTest : public ::testing::Test {
 protected:
  // The panel is attached while active and then hidden, so every test begins with a closed popup.
  // The level and the free board come last, after the first frame.
  PopupAnimationTest() {
    scene::BuildServiceManagers();
    touch = eng::NewGameObject("TouchHandler")->AddComponent<TouchHandler>();
    eng::Canvas* canvas = scene::NewScreenCanvas("TestCanvas", scene::kPopupSortingOrder + 1);
    eng::RectTransform* panel = scene::NewRect("TestPopup", canvas->transform(), {800, 800}, {0, 0});
    popup = panel->gameObject()->AddComponent<TestPopup>();
    group = panel->gameObject()->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    ok = scene::NewButton("TestPopup.OkPressed", panel->transform(), {300, 150}, {0, 0}, nullptr);
    ok->onClick.AddListener([this] {
      ++popup->okPresses;
      popup->popup.Close(true, [this] { ++popup->closedCalls; });
    });
    exit = scene::NewButton("TestPopup.exitBtn", panel->transform(), {100, 100}, {350, 350}, nullptr);
    // The last value is the wait before the close button appears, which the timings below count
    // on.
    popup->popup.Attach({popup, nullptr, group, exit, 2.0});
    panel->gameObject()->SetActive(false);
    engine.Frame(kFrame);
    auto* level = eng::NewGameObject("Level")->AddComponent<LevelController>();
    // The dimmer gives the board back only when a level is in play, so the closing test depends on
    // this.
    ReviveManager::Instance()->activeLevelController = level;
    touch->touchFree = true;
  }

  void RunSeconds(double seconds) {
    // Adding a half rounds to the nearest frame: 0.05 s is 3 frames even if the product falls just
    // short of 3.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(kFrame);
  }
  // Press and release each get a frame of their own, so one tap moves the animation on by two
  // frames.
  void TapOk() {
    const eng::Vec2 at = ok->GetComponent<eng::RectTransform>()->ScreenCenter();
    engine.GetInput().FeedPointer(true, at);
    engine.Frame(kFrame);
    engine.GetInput().FeedPointer(false, at);
    engine.Frame(kFrame);
  }
  float Scale() const { return popup->transform()->LocalScale().x; }
  bool ExitShown() const { return exit->gameObject()->ActiveSelf() && exit->interactable; }

  eng::Engine engine;
  TouchHandler* touch = nullptr;
  TestPopup* popup = nullptr;
  eng::CanvasGroup* group = nullptr;
  eng::Button* ok = nullptr;
  eng::Button* exit = nullptr;
};

struct PoseAt {
  double seconds;
  float scale;
  float alpha;
};

TEST_F(PopupAnimationTest, OpeningScalesAndFadesInOverTheDimmer) {
  popup->popup.Open(0.7f);
  EXPECT_TRUE(popup->gameObject()->ActiveSelf());
  EXPECT_FALSE(touch->touchFree);
  EXPECT_EQ(eng::AudioPlayRecord::Current().entries.size(), 1u);
  double ran = 0;
  // The times count from Open, and ran turns them into steps of 6, 3 and 3 frames. The scale
  // overshoots to 1.035 and settles at 1 by 0.15 s, while alpha rises evenly over 0.2 s: 0.15 /
  // 0.2 gives 0.75.
  for (const PoseAt pose : {PoseAt{0.1, 1.035f, 0.5f}, PoseAt{0.15, 1.0f, 0.75f}, PoseAt{0.2, 1.0f, 1.0f}}) {
    RunSeconds(pose.seconds - ran);
    ran = pose.seconds;
    EXPECT_NEAR(Scale(), pose.scale, 1e-3) << pose.seconds;
    EXPECT_NEAR(group->alpha, pose.alpha, 0.02) << pose.seconds;
  }
  EXPECT_FLOAT_EQ(PopUpManager::Instance()->bg->color.a, 0.7f);
}

TEST_F(PopupAnimationTest, CloseButtonShowsTwoSecondsAfterTheScaleIn) {
  popup->popup.Open(0.7f);
  // The reveal is due at 0.15 + 2.0 = 2.15 s. This stops 3 frames short of it, and the next step
  // covers them.
  RunSeconds(0.15 + 2.0 - 0.05);
  EXPECT_FALSE(ExitShown());
  RunSeconds(0.05);
  EXPECT_TRUE(ExitShown());
  RunSeconds(0.1);
  // The button pops up to 1.1 and is back at 1 a tenth of a second later.
  EXPECT_NEAR(exit->transform()->LocalScale().x, 1.1f, 1e-3);
  RunSeconds(0.1);
  EXPECT_NEAR(exit->transform()->LocalScale().x, 1.0f, 1e-3);
}

TEST_F(PopupAnimationTest, ClosingUndimsScalesOutFadesAndDeactivates) {
  popup->popup.Open(0.7f);
  RunSeconds(0.5);
  ASSERT_TRUE(popup->popup.Close(true, [this] { ++popup->closedCalls; }));
  // Checked before any frame runs: the board is free at once, while the panel is still animating
  // out.
  EXPECT_TRUE(touch->touchFree);
  EXPECT_FALSE(PopUpManager::Instance()->bg->gameObject()->ActiveSelf());
  RunSeconds(0.2);
  EXPECT_NEAR(Scale(), 1.035f, 1e-3);
  // The fade takes 0.25 s, so after 0.2 s alpha is 1 - 0.2 / 0.25 = 0.2.
  EXPECT_NEAR(group->alpha, 0.2f, 0.02);
  EXPECT_TRUE(popup->gameObject()->ActiveSelf());
  RunSeconds(0.05);
  EXPECT_FALSE(popup->gameObject()->ActiveSelf());
  EXPECT_EQ(popup->closedCalls, 1);
  RunSeconds(0.05);
  // The scale runs on to 0.95 after the panel was deactivated at 0.25 s.
  EXPECT_NEAR(Scale(), 0.95f, 1e-3);
}

TEST_F(PopupAnimationTest, ClosingPopupTakesNoSecondTap) {
  popup->popup.Open(0.7f);
  RunSeconds(0.5);
  TapOk();
  EXPECT_FALSE(popup->popup.IsShown());
  // This tap falls within the 0.25 s closing animation, when the panel is still active but must no
  // longer react.
  TapOk();
  EXPECT_FALSE(popup->popup.Close(true));
  RunSeconds(0.5);
  EXPECT_EQ(popup->okPresses, 1);
  EXPECT_EQ(popup->closedCalls, 1);
}

TEST_F(PopupAnimationTest, ClosingBeforeTheRevealCancelsIt) {
  popup->popup.Open(0.7f);
  RunSeconds(1.0);
  popup->popup.Close(true);
  EXPECT_FALSE(popup->IsInvoking("OpenExtBtn"));
  // Runs well past 2.15 s, when the reveal would have come.
  RunSeconds(3.0);
  EXPECT_FALSE(ExitShown());
}

TEST_F(PopupAnimationTest, ReopeningWhileClosingKeepsThePopupUp) {
  popup->popup.Open(0.7f);
  RunSeconds(0.5);
  popup->popup.Close(true, [this] { ++popup->closedCalls; });
  // Only 0.1 s into the closing, so its deactivation and callback are still pending. The half
  // second after reopening would expose either if it were left over.
  RunSeconds(0.1);
  popup->popup.Open(0.7f);
  RunSeconds(0.5);
  EXPECT_TRUE(popup->gameObject()->ActiveSelf());
  EXPECT_TRUE(popup->popup.IsShown());
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);
  EXPECT_EQ(popup->closedCalls, 0);
}

}  // namespace
}  // namespace cv
