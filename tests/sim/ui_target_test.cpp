// ui: targets: the finger goes to the widget's centre and lands on whatever
// is topmost there.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/sim/sim_run.h"

namespace sim {
namespace {

using eng::test::NewBox;
using eng::test::NewCanvas;
using eng::test::NewImageBox;

constexpr int kAboveTheGame = 1000;

// Two buttons on a canvas above every screen of the game scene; an overlay
// on a higher canvas covers the second.
struct MenuScene {
  test::SimRun run;
  int playClicks = 0, shopClicks = 0;

  MenuScene() {
    EXPECT_EQ(run.Play("launch\n").exitCode, kExitOk);
    eng::Canvas* canvas = NewCanvas("Canvas", kAboveTheGame);
    eng::Image* play = NewImageBox("Menu.playBtn", canvas, {300, 120}, {0, -600});
    play->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([this] { ++playClicks; });
    NewBox("Label", play, {300, 120})->gameObject()->AddComponent<eng::Text>();
    eng::Image* shop = NewImageBox("Menu.shopBtn", canvas, {300, 120}, {0, 300});
    shop->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([this] { ++shopClicks; });
    NewImageBox("Overlay", NewCanvas("PopupCanvas", kAboveTheGame + 5), {1080, 400}, {0, 300});
  }
};

TEST(UiTargetTest, ATapOnAWidgetClicksIt) {
  MenuScene scene;
  ASSERT_EQ(scene.run.Play("tap ui:Menu.playBtn\n").exitCode, kExitOk);
  EXPECT_EQ(scene.playClicks, 1);
  EXPECT_EQ(scene.run.notes.str(), "");
}

TEST(UiTargetTest, ATapOnACoveredWidgetReachesWhatCoversItWithAWarning) {
  MenuScene scene;
  ASSERT_EQ(scene.run.Play("tap ui:Menu.shopBtn\n").exitCode, kExitOk);
  EXPECT_EQ(scene.shopClicks, 0);
  EXPECT_EQ(scene.run.notes.str(),
            "line 2: warning: ui:Menu.shopBtn is covered there by Overlay, which takes the pointer\n");
}

TEST(UiTargetTest, AWidgetNameThatNamesNothingStopsTheScript) {
  MenuScene scene;
  const RunOutcome outcome = scene.run.Play("tap ui:Menu.helpBtn\n");
  EXPECT_EQ(outcome.exitCode, kExitBadLine);
  EXPECT_EQ(outcome.message, "line 2: ui:Menu.helpBtn names no UI object in the scene");
}

}  // namespace
}  // namespace sim
