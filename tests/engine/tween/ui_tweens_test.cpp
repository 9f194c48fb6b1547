/*
 * Plays the UI tweens on real widgets for a whole number of frames and reads the tweened field
 * back. Each parameterised row pairs a lambda that starts a tween with one that reads a field, and
 * one test body builds a widget that suits every row, so a new kind of tween needs only a row. A
 * separate test also looks at the value halfway.
 */
#include "engine/tween/ui_tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng::test {
namespace {

struct UiCase {
  const char* label;
  // Must start a tween lasting 0.25 s, because the test body runs a fixed 15 frames whatever the
  // row.
  std::function<Tween(GameObject*)> make;  // 0.25 s
  std::function<float(GameObject*)> read;
  float expected;
  friend void PrintTo(const UiCase& row, std::ostream* os) { *os << row.label; }
};

class UiTweenEnd : public TweenTest, public testing::WithParamInterface<UiCase> {};

// A widget with every tweened part: rect at (30, 40), image filled to 0.5,
// image, text and group opaque.
TEST_P(UiTweenEnd, LandsOnItsTarget) {
  const UiCase& c = GetParam();
  GameObject* widget = NewUiObject("Widget");
  widget->GetComponent<RectTransform>()->anchoredPosition = {30, 40};
  widget->AddComponent<Image>()->fillAmount = 0.5f;
  widget->AddComponent<Text>()->color.a = 1;
  widget->AddComponent<CanvasGroup>();
  c.make(widget);
  // 15 frames of 1/60 s make 0.25 s, so the tween ends on the last one and the exact comparison
  // holds; one frame fewer would leave an in-between value.
  RunFrames(15);
  EXPECT_EQ(c.read(widget), c.expected);
}

template <class T>
T* Get(GameObject* widget) {
  return widget->GetComponent<T>();
}

// AnchorPosYKeepsX reads x on purpose: the tween takes y from 40 to 262, and x has to stay at its
// starting 30.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UiTweenEnd,
    testing::Values(UiCase{"FadeImage", [](GameObject* w) { return tween::Fade(Get<Image>(w), 0.3f, 0.25); },
                           [](GameObject* w) { return Get<Image>(w)->color.a; }, 0.3f},
                    UiCase{"FadeText", [](GameObject* w) { return tween::Fade(Get<Text>(w), 0.3f, 0.25); },
                           [](GameObject* w) { return Get<Text>(w)->color.a; }, 0.3f},
                    UiCase{"FadeGroup", [](GameObject* w) { return tween::Fade(Get<CanvasGroup>(w), 0.3f, 0.25); },
                           [](GameObject* w) { return Get<CanvasGroup>(w)->alpha; }, 0.3f},
                    UiCase{"FillAmount", [](GameObject* w) { return tween::FillAmount(Get<Image>(w), 0.9f, 0.25); },
                           [](GameObject* w) { return Get<Image>(w)->fillAmount; }, 0.9f},
                    UiCase{"AnchorPosX",
                           [](GameObject* w) { return tween::AnchorPosX(Get<RectTransform>(w), -90, 0.25); },
                           [](GameObject* w) { return Get<RectTransform>(w)->anchoredPosition.x; }, -90},
                    UiCase{"AnchorPosYKeepsX",
                           [](GameObject* w) { return tween::AnchorPosY(Get<RectTransform>(w), 262, 0.25); },
                           [](GameObject* w) { return Get<RectTransform>(w)->anchoredPosition.x; }, 30}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TweenTest, AnchorPosMovesBothAxes) {
  auto* rect = NewUiObject("Coin")->GetComponent<RectTransform>();
  // Linear makes half the time half the distance: after 15 of 30 frames x is half of -90, which is
  // -45.
  tween::AnchorPos(rect, {-90, 0}, 0.5).SetEase(Ease::Linear);
  RunFrames(15);
  EXPECT_NEAR(rect->anchoredPosition.x, -45, 1e-4f);
  RunFrames(15);
  EXPECT_EQ(rect->anchoredPosition, Vec2(-90, 0));
}

}  // namespace
}  // namespace eng::test
