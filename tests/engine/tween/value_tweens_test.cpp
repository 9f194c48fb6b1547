/*
 * Drives plain values and sprite colours through tweens and compares what the callbacks or fields
 * hold after a counted number of frames. The callbacks write to locals captured by reference, so
 * frames are run only while those locals are in scope.
 */
#include "engine/tween/value_tweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng::test {
namespace {

TEST_F(TweenTest, FloatTweenReadsItsStartThroughTheGetter) {
  float fill = 0.2f;
  // The getter supplies 0.2 as the start, so halfway is 0.2 + 0.8 / 2 = 0.6.
  tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5).SetEase(Ease::Linear);
  RunFrames(15);
  EXPECT_NEAR(fill, 0.6f, 1e-5f);
  RunFrames(15);
  EXPECT_EQ(fill, 1.0f);
}

TEST_F(TweenTest, FloatTweenFromAGivenStart) {
  // 7 lies far from the tweened range: a start wrongly taken from this variable would give 4
  // halfway, not 0.6.
  float scale = 7;
  tween::To(0.2f, 1.0f, 0.5, [&](float v) { scale = v; }).SetEase(Ease::Linear);
  RunFrames(15);
  EXPECT_NEAR(scale, 0.6f, 1e-5f);
}

// 0 to 10 over six frames, Linear: 10/6 a frame, rounded, ending on 10.
TEST_F(TweenTest, CountWritesRoundedNumbersEndingOnTheTarget) {
  std::vector<int> shown;
  // Ten frames are run though six suffice, so a callback still firing after the end would add
  // extra entries.
  tween::Count(0, 10, 0.1, [&](int n) { shown.push_back(n); }).SetEase(Ease::Linear);
  RunFrames(10);
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 5, 7, 8, 10}));
}

TEST_F(TweenTest, OnUpdateSeesTheValueOfItsStep) {
  std::vector<int> shown;
  std::vector<int> seenByUpdate;
  // -1 marks an update that came before any number was written, which makes the two lists differ.
  tween::Count(0, 10, 0.1, [&](int n) { shown.push_back(n); }).OnUpdate([&] {
    seenByUpdate.push_back(shown.empty() ? -1 : shown.back());
  });
  RunFrames(10);
  EXPECT_EQ(seenByUpdate, shown);
}

TEST_F(TweenTest, SpriteFadeAndTintLandOnTheirTargets) {
  auto* faded = NewGameObject("Faded")->AddComponent<SpriteRenderer>();
  auto* tinted = NewGameObject("Tinted")->AddComponent<SpriteRenderer>();
  // Three different colour channels show whether Fade touches anything besides alpha; Tint, by
  // contrast, must also set alpha.
  faded->color = {0.5f, 0.25f, 1, 1};
  tween::Fade(faded, 0.0f, 0.25);
  tween::Tint(tinted, Color{0.1f, 0.2f, 0.3f, 0.4f}, 0.25);
  RunFrames(15);
  EXPECT_EQ(faded->color, (Color{0.5f, 0.25f, 1, 0}));
  EXPECT_EQ(tinted->color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
}  // namespace eng::test
