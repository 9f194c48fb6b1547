/*
 * Feeds pointer presses and releases to the engine and counts the clicks a button reports. Input
 * is only queued by FeedPointer; the following Frame lets the UI act on it, so the tests alternate
 * the two. The parameterised cases share one scene and differ in where the pointer goes and in
 * what is changed before the press or during the hold. The last two tests cover a tap inside one
 * frame and a listener that destroys its own button.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using test::NewCanvas;
using test::NewImageBox;

// A button at the centre inside a panel with a canvas group, with a label
// child, and a plain image elsewhere.
struct ClickScene {
  // Declared first because members are initialised in order: the helpers below take no engine and
  // create their objects once this one exists.
  Engine engine;
  Canvas* canvas = NewCanvas("Canvas");
  Image* elsewhere = NewImageBox("Elsewhere", canvas, {200, 200}, {0, 600});
  RectTransform* panel = test::Stretch(test::NewBox("Panel", canvas, {0, 0}));
  CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
  Image* face = NewImageBox("PlayBtn", panel, {300, 120});
  Button* button = face->gameObject()->AddComponent<Button>();
  Text* label = test::NewBox("Label", face, {300, 120})->gameObject()->AddComponent<Text>();
  int clicks = 0;

  ClickScene() {
    // The listener holds this scene's address, so a scene must stay where it was built and not be
    // copied.
    button->onClick.AddListener([this] { ++clicks; });
    engine.Frame(test::kFrame);
  }
};

// Screen points on the 1080 x 1920 default screen. The button is at the centre, (540, 960); the
// other image is 600 higher, so its centre is (540, 1560).
constexpr Vec2 kOnButton{540, 960};
constexpr Vec2 kOnElsewhere{540, 1560};

struct ClickCase {
  const char* label;
  Vec2 pressAt, releaseAt;
  // Runs on the finished scene before any pointer input; whileHeld runs after the frame that took
  // the press and before the release is fed.
  std::function<void(ClickScene&)> beforePress;
  std::function<void(ClickScene&)> whileHeld;
  int expectedClicks;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.label; }

class ButtonClick : public testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClick, NeedsPressAndReleaseOverTheSameInteractableButton) {
  const ClickCase& c = GetParam();
  ClickScene scene;
  c.beforePress(scene);
  scene.engine.GetInput().FeedPointer(true, c.pressAt);
  // The press gets a frame of its own, so whileHeld acts on a button that is already held.
  scene.engine.Frame(test::kFrame);
  c.whileHeld(scene);
  scene.engine.GetInput().FeedPointer(false, c.releaseAt);
  scene.engine.Frame(test::kFrame);
  EXPECT_EQ(scene.clicks, c.expectedClicks);
}

const auto kNothing = [](ClickScene&) {};

// LockedWhileHeld is the counterpart of NotInteractable: the press was accepted, yet the click is
// refused because the button is locked by the time of the release.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClick,
                         testing::Values(ClickCase{"PressAndReleaseOver", kOnButton, kOnButton, kNothing, kNothing, 1},
                                         ClickCase{"ReleasedElsewhere", kOnButton, kOnElsewhere, kNothing, kNothing, 0},
                                         ClickCase{"PressedElsewhere", kOnElsewhere, kOnButton, kNothing, kNothing, 0},
                                         ClickCase{"SlidOffAndBackWhileHeld", kOnButton, kOnButton, kNothing,
                                                   [](ClickScene& s) {
                                                     // A held frame over the other image must not make
                                                     // the UI forget where the press began; coming back
                                                     // before the release still clicks.
                                                     s.engine.GetInput().FeedPointer(true, kOnElsewhere);
                                                     s.engine.Frame(test::kFrame);
                                                   },
                                                   1},
                                         ClickCase{"NotInteractable", kOnButton, kOnButton,
                                                   [](ClickScene& s) { s.button->interactable = false; }, kNothing, 0},
                                         ClickCase{"GroupNotInteractable", kOnButton, kOnButton,
                                                   [](ClickScene& s) { s.group->interactable = false; }, kNothing, 0},
                                         ClickCase{"LockedWhileHeld", kOnButton, kOnButton, kNothing,
                                                   [](ClickScene& s) { s.button->interactable = false; }, 0},
                                         ClickCase{"ButtonComponentDisabled", kOnButton, kOnButton,
                                                   [](ClickScene& s) { s.button->SetEnabled(false); }, kNothing, 0},
                                         ClickCase{"CoveredByAnotherTarget", kOnButton, kOnButton,
                                                   [](ClickScene& s) {
                                                     // Made last under the canvas, it is a later sibling
                                                     // of the panel and lies over the button across the
                                                     // whole screen.
                                                     NewImageBox("Cover", s.canvas, {1080, 1920});
                                                   },
                                                   kNothing, 0},
                                         ClickCase{"OnALabelThatIsATarget", kOnButton, kOnButton,
                                                   [](ClickScene& s) { s.label->raycastTarget = true; }, kNothing, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// The platform may report a whole tap between two frames.
TEST(ButtonClickWithinOneFrame, PressAndReleaseBetweenFramesClick) {
  ClickScene scene;
  // Both events arrive before the frame, so looking only at the latest pointer state would miss
  // the press.
  scene.engine.GetInput().FeedPointer(true, kOnButton);
  scene.engine.GetInput().FeedPointer(false, kOnButton);
  scene.engine.Frame(test::kFrame);
  EXPECT_EQ(scene.clicks, 1);
}

// Listeners may close the screen that holds the button.
TEST(ButtonClickListeners, RunInOrderEvenWhenOneDestroysTheButton) {
  ClickScene scene;
  std::vector<int> order;
  scene.button->onClick.RemoveAllListeners();
  scene.button->onClick.AddListener([&] {
    order.push_back(1);
    // This takes the button away along with its listener list while that list is being run; the
    // second listener must still be called.
    Destroy(scene.panel->gameObject());
  });
  scene.button->onClick.AddListener([&] { order.push_back(2); });
  test::Tap(scene.engine, kOnButton, kOnButton);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // Nothing is left at this point: the other image spans y 1460 to 1660, well above 960.
  EXPECT_EQ(scene.engine.Ui().Raycast(kOnButton), nullptr);
}

}  // namespace
}  // namespace eng
