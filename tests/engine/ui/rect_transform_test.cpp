/*
 * Checks where rects end up on screen for given anchors, pivots, sizes, screen shapes and parent
 * transforms. The tests set fields and query straight away without running a frame, so the answers
 * have to follow from the current field values. Screen rects are in pixels, with x and y at the
 * bottom-left corner and y rising. The canvas tests cover the scale between canvas units and
 * pixels, on which the other results depend.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/ui/ui_fixture.h"

namespace eng {

// Lives in eng and not in the unnamed namespace below, so that gtest's printer can find it by
// argument-dependent lookup when a comparison fails.
std::ostream& operator<<(std::ostream& out, const UiRect& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

namespace {

using test::NewBox;
using test::NewCanvas;
using test::ScreenOf;

::testing::AssertionResult RectNear(const UiRect& actual, const UiRect& expected) {
  // The largest of the four differences decides, so one wrong edge is enough to fail.
  const float gap = std::max({std::abs(actual.x - expected.x), std::abs(actual.y - expected.y),
                              std::abs(actual.width - expected.width), std::abs(actual.height - expected.height)});
  if (gap <= 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                       << ::testing::PrintToString(expected);
}

struct LayoutCase {
  const char* label;
  int screenWidth, screenHeight;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect expectedOnScreen;
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }

class ScreenRectOf : public testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenRectOf, PlacesTheRectOnTheScreen) {
  const LayoutCase& c = GetParam();
  Engine engine(ScreenOf(c.screenWidth, c.screenHeight));
  // The zero size and centred anchors are placeholders; the row overwrites every layout field
  // before anything is read.
  RectTransform* rect = NewBox("Box", NewCanvas("Canvas"), {0, 0});
  rect->anchorMin = c.anchorMin;
  rect->anchorMax = c.anchorMax;
  // The pivot is the point of the rect that anchoredPosition places. In OffCentrePivot {0, 1} puts
  // the top-left corner at (540, 960), so the 200 x 100 box starts at y 860.
  rect->pivot = c.pivot;
  rect->anchoredPosition = c.anchoredPosition;
  // Added to the span between the anchors. Stretched over 1080 x 1920, {-100, -200} leaves 980 x
  // 1720; with both anchors at one point the span is zero and this is the size itself.
  rect->sizeDelta = c.sizeDelta;

  // WiderScreenScalesByWidth shows the scale at work: 2160 / 1080 = 2, so the 100-unit box is 200
  // pixels, its left edge is at 20, and its bottom is at 3000 - 20 - 200 = 2780.
  EXPECT_TRUE(RectNear(rect->ScreenRect(), c.expectedOnScreen));
  EXPECT_NEAR(rect->ScreenCenter().x, c.expectedOnScreen.Center().x, 1e-3f);
  EXPECT_NEAR(rect->ScreenCenter().y, c.expectedOnScreen.Center().y, 1e-3f);
}

// The canvas keeps the reference width (1080 units) across the screen.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenRectOf,
    testing::Values(
        LayoutCase{"Centred", 1080, 1920, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        LayoutCase{"BottomLeftPivot", 1080, 1920, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        LayoutCase{"TopRightCorner", 1080, 1920, {1, 1}, {1, 1}, {1, 1}, {-40, -30}, {200, 100}, {840, 1790, 200, 100}},
        LayoutCase{
            "OffCentrePivot", 1080, 1920, {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {200, 100}, {540, 860, 200, 100}},
        LayoutCase{
            "StretchedWithMargins", 1080, 1920, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        LayoutCase{
            "HalfSizeScreen", 540, 960, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        LayoutCase{"HalfSizeStretched", 540, 960, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {25, 50, 490, 860}},
        LayoutCase{"TallerScreenKeepsTopBar",
                   1080,
                   2400,
                   {.5f, 1},
                   {.5f, 1},
                   {.5f, 1},
                   {0, -100},
                   {200, 100},
                   {440, 2200, 200, 100}},
        LayoutCase{"WiderScreenScalesByWidth",
                   2160,
                   3000,
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {10, -10},
                   {100, 100},
                   {20, 2780, 200, 200}}),
    [](const auto& info) { return std::string(info.param.label); });

// A canvas that expands to fit keeps all of the 1080 x 1920 reference in view
// on a screen wider than a phone's, and lays out as before on the others.
TEST(Canvas, ExpandToFitKeepsTheWholeReferenceInView) {
  struct Case {
    int width, height;
    float scale;
  };
  // The scale is the smaller of width / 1080 and height / 1920. For 2000 x 1000 that is 1000 /
  // 1920 = 0.5208, while 1080 x 2400 stays at 1 because its width is the tighter fit.
  for (const Case& c : {Case{1440, 1920, 1.0f}, Case{2000, 1000, 0.5208333f}, Case{1080, 2400, 1.0f}, Case{540, 960, 0.5f}}) {
    Engine engine(ScreenOf(c.width, c.height));
    Canvas* canvas = NewCanvas("Canvas");
    canvas->expandToFit = true;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f) << c.width << " x " << c.height;
    // The small allowance absorbs rounding, since the tighter side comes out at about the
    // reference length.
    EXPECT_GE(canvas->Rect().height + 1e-3f, 1920) << c.width << " x " << c.height;
    EXPECT_GE(canvas->Rect().width + 1e-3f, 1080) << c.width << " x " << c.height;
  }
}

struct NestedCase {
  const char* label;
  float parentScale;
  float parentRotationZ;
  UiRect expectedOnScreen;
};
void PrintTo(const NestedCase& c, std::ostream* out) { *out << c.label; }

class NestedRect : public testing::TestWithParam<NestedCase> {};

// A 50 x 50 child tucked into the top-right corner of a 400 x 200 parent at
// the screen's centre: the parent's Transform scale and rotation carry it.
TEST_P(NestedRect, FollowsTheParentsScaleAndRotation) {
  const NestedCase& c = GetParam();
  Engine engine;
  RectTransform* parent = NewBox("Panel", NewCanvas("Canvas"), {400, 200});
  // Traced for DoubledAndTurnedLeft: the child's centre is (175, 75) from the parent's; doubled it
  // is (350, 150), and turned left (-150, 350). That puts it at (390, 1310) on screen, so the 100
  // x 100 rect starts at (340, 1260).
  parent->transform()->SetLocalScale({c.parentScale, c.parentScale, 1});
  parent->transform()->SetLocalEulerAngles({0, 0, c.parentRotationZ});
  RectTransform* child = NewBox("Corner", parent, {50, 50});
  // With the offset still zero, putting anchors and pivot at {1, 1} makes the child's top-right
  // corner meet the parent's.
  child->anchorMin = child->anchorMax = child->pivot = {1, 1};

  EXPECT_TRUE(RectNear(child->ScreenRect(), c.expectedOnScreen));
}

INSTANTIATE_TEST_SUITE_P(Parents, NestedRect,
                         testing::Values(NestedCase{"Plain", 1, 0, {690, 1010, 50, 50}},
                                         NestedCase{"Doubled", 2, 0, {840, 1060, 100, 100}},
                                         NestedCase{"DoubledAndTurnedLeft", 2, 90, {340, 1260, 100, 100}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(RectTransform, RectIsInLocalSpaceAroundThePivot) {
  Engine engine;
  RectTransform* rect = NewBox("Box", NewCanvas("Canvas"), {200, 100}, {300, 300});
  rect->pivot = {0.25f, 1};
  // The pivot is the origin, so x starts at -0.25 * 200 = -50 and y at -1 * 100 = -100; the {300,
  // 300} offset must not appear.
  EXPECT_EQ(rect->Rect(), (UiRect{-50, -100, 200, 100}));
}

TEST(RectTransform, ZeroScaleContainsNothing) {
  Engine engine;
  RectTransform* rect = NewBox("Popup", NewCanvas("Canvas"), {200, 200});
  // Confirms that the point is inside at normal scale, so the refusal below can only come from the
  // zero scale.
  EXPECT_TRUE(rect->ContainsScreenPoint({540, 960}));
  rect->transform()->SetLocalScale({0, 0, 1});
  EXPECT_FALSE(rect->ContainsScreenPoint({540, 960}));
}

}  // namespace
}  // namespace eng
