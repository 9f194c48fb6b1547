/*
 * Asks the UI which graphic lies topmost at a screen point, after one change to a known stack of
 * canvases and images. Each case alters the scene, casts at once without running a frame, and
 * compares the name of the object hit. The changes cover sibling order, canvas sorting,
 * switched-off objects and canvas groups. A last test follows the pointer itself, which does need
 * frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using test::NewBox;
using test::NewCanvas;
using test::NewImageBox;

// Back to front: an overlay canvas made first but sorted below (-1); then
// the main canvas with a full-screen backdrop, and a panel holding the
// front image (200 x 200 at the centre) and its label.
struct HitScene {
  Engine engine;
  // Creation order and sorting order both put this canvas at the back, so the cases that raise it
  // show that sortingOrder outweighs creation order.
  Canvas* overlayCanvas = NewCanvas("OverlayCanvas", -1);
  Image* overlay = NewImageBox("Overlay", overlayCanvas, {200, 200});
  Canvas* canvas = NewCanvas("Canvas");
  Image* backdrop = NewImageBox("Backdrop", canvas, {1080, 1920});
  RectTransform* panel = test::Stretch(NewBox("Panel", canvas, {0, 0}));
  Image* front = NewImageBox("Front", panel, {200, 200});
  // Covers the front image completely, so the unchanged scene hits Front only if this text lets
  // the ray through.
  Text* label = NewBox("Label", front, {200, 200})->gameObject()->AddComponent<Text>();
};

// The first point lies inside every graphic of the scene; the second, 540 above it, is on the
// backdrop alone, as the front image ends at y 1060.
constexpr Vec2 kCentre{540, 960};
constexpr Vec2 kBesideFront{540, 1500};

struct HitCase {
  const char* label;
  std::function<void(HitScene&)> change;
  Vec2 point;
  const char* expectedHit;  // null for nothing
};
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.label; }

class TopmostHit : public testing::TestWithParam<HitCase> {};

TEST_P(TopmostHit, FindsTheTopmostTarget) {
  HitScene scene;
  GetParam().change(scene);
  const Graphic* hit = scene.engine.Ui().Raycast(GetParam().point);
  const char* expected = GetParam().expectedHit;
  if (!expected) {
    // The message is evaluated only when the check fails, and then hit is not null, so reading its
    // name is fine.
    EXPECT_EQ(hit, nullptr) << hit->gameObject()->name;
  } else {
    // ASSERT leaves the test here on a null hit, before the next line would dereference it.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject()->name, expected);
  }
}

const auto kUnchanged = [](HitScene&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, TopmostHit,
    testing::Values(
        HitCase{"LaterSiblingOnTopAndLabelPassesThrough", kUnchanged, kCentre, "Front"},
        HitCase{"BesideTheFront", kUnchanged, kBesideFront, "Backdrop"},
        HitCase{"OffTheScreen", kUnchanged, {-10, -10}, nullptr},
        HitCase{"LabelAsTarget", [](HitScene& s) { s.label->raycastTarget = true; }, kCentre, "Label"},
        HitCase{"FrontNotATarget", [](HitScene& s) { s.front->raycastTarget = false; }, kCentre, "Backdrop"},
        HitCase{"FrontInactive", [](HitScene& s) { s.front->gameObject()->SetActive(false); }, kCentre, "Backdrop"},
        HitCase{"FrontImageDisabled", [](HitScene& s) { s.front->SetEnabled(false); }, kCentre, "Backdrop"},
        HitCase{"FrontRectTooSmall",
                [](HitScene& s) {
                  // Shrunk to 10 wide, the image spans x 535 to 545. The point at x 600 was inside
                  // its old span of 440 to 640, so only the new size explains the miss.
                  s.front->rectTransform()->sizeDelta = {10, 10};
                },
                {600, 960},
                "Backdrop"},
        HitCase{"FrontMovedFirstAmongSiblings", [](HitScene& s) { s.panel->transform()->SetAsFirstSibling(); }, kCentre,
                "Backdrop"},
        HitCase{"PanelGroupLetsRaysThrough",
                [](HitScene& s) { s.panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
                kCentre, "Backdrop"},
        HitCase{"FadedOutGroupStillBlocks",
                [](HitScene& s) { s.panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0; }, kCentre, "Front"},
        HitCase{"InnerGroupCannotUndoOuter",
                [](HitScene& s) {
                  // The outer group's refusal has to win although the group nearer to the image
                  // allows rays.
                  s.panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                  s.front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = true;
                },
                kCentre, "Backdrop"},
        HitCase{"OverlayCanvasRaised", [](HitScene& s) { s.overlayCanvas->sortingOrder = 1; }, kCentre, "Overlay"},
        HitCase{"OverlayCanvasRaisedButInactive",
                [](HitScene& s) {
                  // At order 1 the overlay would take the hit, as the previous case shows, so its
                  // being inactive is what leaves Front on top.
                  s.overlayCanvas->sortingOrder = 1;
                  s.overlayCanvas->gameObject()->SetActive(false);
                },
                kCentre, "Front"},
        HitCase{"NestedCanvasSortsItsSubtree",
                [](HitScene& s) {
                  // The orders are now 0 for the main canvas, 1 for the overlay and 2 for the
                  // panel's own canvas, which lifts Front above the overlay while the backdrop
                  // stays below.
                  s.overlayCanvas->sortingOrder = 1;
                  s.panel->gameObject()->AddComponent<Canvas>()->sortingOrder = 2;
                },
                kCentre, "Front"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PointerOverUi, FollowsTheSampledPointer) {
  HitScene scene;
  // The backdrop fills the screen and would otherwise put the pointer over the UI everywhere.
  scene.backdrop->raycastTarget = false;
  scene.engine.GetInput().FeedPointer(false, kBesideFront);
  // The pointer position is taken up by the frame, so each feed needs one before the question is
  // asked. The button is up throughout: hovering is enough.
  scene.engine.Frame(test::kFrame);
  EXPECT_FALSE(scene.engine.Ui().IsPointerOverUi());
  scene.engine.GetInput().FeedPointer(false, kCentre);
  scene.engine.Frame(test::kFrame);
  EXPECT_TRUE(scene.engine.Ui().IsPointerOverUi());
}

}  // namespace
}  // namespace eng
