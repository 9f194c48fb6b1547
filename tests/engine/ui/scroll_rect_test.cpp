/*
 * Scrolls a list by setting its normalized position and by dragging, then compares the content's
 * offset with the expected one. ListScene pins the content to the top of the view, so
 * anchoredPosition.y is the distance scrolled, from 0 at the top to 800 at the end. The drag cases
 * also count clicks on a button inside the list, since a press there may turn out to be either a
 * click or a scroll.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

// A 400 x 400 view at the screen's centre over a 400 x 1200 list pinned to
// its top, so the list can scroll 800 units; a button sits in the list
// under the view's centre.
struct ListScene {
  Engine engine;
  Image* view = test::NewImageBox("Shop.scrollRect", test::NewCanvas("Canvas"), {400, 400});
  ScrollRect* list = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = test::NewBox("Content", view, {400, 1200});
  Button* item = nullptr;
  int clicks = 0;

  ListScene() {
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    list->content = content;
    list->horizontal = false;
    Image* face = test::NewImageBox("Item", content, {400, 100}, {0, -200});
    // With the anchors moved to the top of the list, the -200 offset is measured from there. The
    // view is 400 high, so the button's centre falls on the view's centre, (540, 960).
    face->rectTransform()->anchorMin = face->rectTransform()->anchorMax = {0.5f, 1};
    item = face->gameObject()->AddComponent<Button>();
    item->onClick.AddListener([this] { ++clicks; });
    engine.Frame(test::kFrame);
  }
};

TEST(ScrollRect, StartsAtTheTop) {
  ListScene scene;
  EXPECT_FLOAT_EQ(scene.list->VerticalNormalizedPosition(), 1);
}

// Position 1 is the top and 0 the end, so the offset is (1 - position) * 800; for 0.27 that gives
// 584.
struct ScrollCase {
  float verticalPosition;
  float expectedContentY;
};
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << "y " << c.verticalPosition; }

class ScrollTo : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollTo, MovesTheContentAndReadsBack) {
  ListScene scene;
  // Horizontal scrolling is off, so the 0 given for x must leave the content's x alone.
  scene.list->SetNormalizedPosition({0, GetParam().verticalPosition});
  EXPECT_NEAR(scene.content->anchoredPosition.y, GetParam().expectedContentY, 1e-3f);
  EXPECT_NEAR(scene.list->VerticalNormalizedPosition(), GetParam().verticalPosition, 1e-5f);
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, ScrollTo,
                         testing::Values(ScrollCase{1, 0}, ScrollCase{0, 800}, ScrollCase{0.27f, 584},
                                         ScrollCase{0.5f, 400}));

TEST(ScrollRect, ContentThatFitsDoesNotScroll) {
  ListScene scene;
  // 300 units in a 400-unit view leave no range; asking for the end must not shift the content by
  // the 100 units to spare.
  scene.content->sizeDelta = {400, 300};
  scene.list->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition.y, 0);
}

struct DragCase {
  const char* label;
  float pointerRise;  // screen pixels, spread over the frames of the drag
  float expectedContentY;
  int expectedClicks;
};
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.label; }

class DragList : public testing::TestWithParam<DragCase> {};

TEST_P(DragList, FollowsThePointerWithinRangeAndTakesOverTheClick) {
  ListScene scene;
  Input& input = scene.engine.GetInput();
  const Vec2 start{540, 960};
  input.FeedPointer(true, start);
  scene.engine.Frame(test::kFrame);
  for (int step = 1; step <= 4; ++step) {
    // The pointer moves a quarter of the way in each frame, so the list has to add up a gradual
    // drag and not react to one jump.
    input.FeedPointer(true, start + Vec2{0, GetParam().pointerRise * step / 4});
    scene.engine.Frame(test::kFrame);
  }
  // Released where the last step left it, so the release itself adds no movement.
  input.FeedPointer(false, start + Vec2{0, GetParam().pointerRise});
  scene.engine.Frame(test::kFrame);

  EXPECT_NEAR(scene.content->anchoredPosition.y, GetParam().expectedContentY, 1e-3f);
  EXPECT_EQ(scene.clicks, GetParam().expectedClicks);
}

// Jitter's 4 pixels are too few to count as a drag, so the click survives. In Up the button
// travels with the pointer and is still beneath it at release, so the click is lost to the drag
// and not to sliding off. DownPastTheTop moves nothing yet still loses its click.
INSTANTIATE_TEST_SUITE_P(Drags, DragList,
                         testing::Values(DragCase{"Jitter", 4, 0, 1}, DragCase{"Up", 300, 300, 0},
                                         DragCase{"PastTheEnd", 1000, 800, 0}, DragCase{"DownPastTheTop", -200, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace eng
