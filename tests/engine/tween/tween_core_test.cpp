// The life of a tween: when it starts, reads its start, ends and calls back.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng::test {
namespace {

// One combination of duration and delay, with the number of frames that must pass without the
// tween ending.
struct EndCase {
  const char* label;
  double duration;
  double delay;
  int lastFrameBeforeEnd;  // frames after the tween was made
  friend void PrintTo(const EndCase& row, std::ostream* os) { *os << row.label; }
};

class TweenEnd : public TweenTest, public testing::WithParamInterface<EndCase> {};

// Made between frames at time 0, it ends on the first frame whose time is at
// least delay + duration, lands exactly on the target and calls back once.
TEST_P(TweenEnd, EndsOnTheFirstFrameAtItsEndTimeAndCallsBackOnce) {
  const EndCase& c = GetParam();
  Transform* box = NewTransform();
  int completions = 0;
  Tween move =
      tween::MoveX(box, 3.0f, c.duration).SetDelay(c.delay).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

  // May be zero frames, as in the instant case, which then checks that making a tween neither
  // moves the box nor calls back.
  RunFrames(c.lastFrameBeforeEnd);
  EXPECT_LT(box->Position().x, 3.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(move.IsActive());

  RunFrames(1);
  // Compared exactly, since the last step must write the target and not a value that is merely
  // close to it.
  EXPECT_EQ(box->Position().x, 3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());

  // Half a second more, to catch a second callback or a tween that the manager still holds.
  RunFrames(30);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

// The last frame before the end is one less than (delay + duration) * 60. For 0.3 s after a delay
// of 0.1 s that is 24 - 1 = 23. With no length at all the tween ends on the very first frame.
INSTANTIATE_TEST_SUITE_P(Timing, TweenEnd,
                         testing::Values(EndCase{"QuarterSecond", 0.25, 0, 14}, EndCase{"Delayed", 0.25, 0.5, 44},
                                         EndCase{"Instant", 0, 0, 0}, EndCase{"OddLength", 0.3, 0.1, 23}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TweenTest, StartIsReadAtTheFirstStepNotWhenMade) {
  Transform* box = NewTransform();
  tween::MoveX(box, 2.0f, 1.0).SetEase(Ease::Linear);
  box->SetPosition({1, 0, 0});  // after making the tween, before its first step
  RunFrames(30);
  // Half-way from 1 to 2. A start read when the tween was made would be 0 and give 1.0 here.
  EXPECT_NEAR(box->Position().x, 1.5f, 1e-5f);
}

// The second tween waits out its delay while the first one moves the box,
// then starts from where the first one left it.
TEST_F(TweenTest, DelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
  Transform* box = NewTransform();
  tween::MoveX(box, 1.0f, 0.25).SetEase(Ease::Linear);
  // At frame 15 the delay ends and the start is read as 1. Fifteen frames later half of its 0.5 s
  // has passed, which gives 1.5. A start of 0 would give 1.0.
  tween::MoveX(box, 2.0f, 0.5).SetDelay(0.25).SetEase(Ease::Linear);
  RunFrames(15);
  EXPECT_EQ(box->Position().x, 1.0f);
  RunFrames(15);
  EXPECT_NEAR(box->Position().x, 1.5f, 1e-5f);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextFrameWithItsTimeRunningFromTheCallback) {
  Transform* box = NewTransform();
  // An empty handle, filled by the callback, so it has to be declared outside the lambda.
  Tween rise;
  tween::MoveX(box, 1.0f, 0.1).OnComplete([&] { rise = tween::MoveY(box, 1.0f, 0.1).SetEase(Ease::Linear); });

  // The move ends on frame 6, and its callback makes the second tween within that frame. That
  // tween is active at once but has not taken a step yet.
  RunFrames(6);
  EXPECT_EQ(box->Position().x, 1.0f);
  EXPECT_TRUE(rise.IsActive());
  EXPECT_FALSE(rise.IsPlaying());
  EXPECT_EQ(box->Position().y, 0.0f);

  RunFrames(1);
  EXPECT_TRUE(rise.IsPlaying());
  // One frame out of the six that 0.1 s takes, counted from the callback.
  EXPECT_NEAR(box->Position().y, 1.0f / 6, 1e-5f);
}

// Expected state after a kill a quarter of the way through: either left in place without a
// callback, or moved to the end with one.
struct KillCase {
  const char* label;
  bool complete;
  float expectedX;
  int expectedCompletions;
  friend void PrintTo(const KillCase& row, std::ostream* os) { *os << row.label; }
};

class TweenKill : public TweenTest, public testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, StopsAtOnceAndCompletesOnlyWhenAsked) {
  const KillCase& c = GetParam();
  Transform* box = NewTransform();
  int completions = 0;
  Tween move = tween::MoveX(box, 4.0f, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // A quarter of a second into a move from 0 to 4, so a plain kill leaves x at 1.
  RunFrames(15);
  move.Kill(c.complete);
  // Runs past the time the move would have ended, so a tween that survived would change x or call
  // back.
  RunFrames(60);
  EXPECT_NEAR(box->Position().x, c.expectedX, 1e-5f);
  EXPECT_EQ(completions, c.expectedCompletions);
  EXPECT_FALSE(move.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Kill, TweenKill,
                         testing::Values(KillCase{"WhereItIs", false, 1.0f, 0}, KillCase{"Completing", true, 4.0f, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TweenTest, KillTweensOfEndsOnlyThatTargetsTweens) {
  Transform* first = NewTransform();
  Transform* second = NewTransform();
  tween::MoveX(first, 1.0f, 1.0);
  tween::Scale(first, 2.0f, 1.0);
  tween::MoveX(second, 1.0f, 1.0);
  RunFrames(1);
  // Taken after one step, when the tweens have already begun to move their targets.
  const float firstX = first->Position().x;

  // The count covers the move and the scale, both on the first transform.
  EXPECT_EQ(tween::KillTweensOf(first), 2);
  RunFrames(60);
  // Exact equality holds because nothing writes the position after the kill, while the second box
  // finishes its own move.
  EXPECT_EQ(first->Position().x, firstX);
  EXPECT_EQ(second->Position().x, 1.0f);
}

struct LostTargetCase {
  const char* label;
  bool destroyWholeObject;
  friend void PrintTo(const LostTargetCase& row, std::ostream* os) { *os << row.label; }
};

class TweenLostTarget : public TweenTest, public testing::WithParamInterface<LostTargetCase> {};

TEST_P(TweenLostTarget, EndsSilentlyWhenItsTargetIsDestroyed) {
  Transform* box = NewTransform();
  auto* sprite = box->gameObject()->AddComponent<SpriteRenderer>();
  int completions = 0;
  // This tween targets the transform and the fade targets the sprite, so destroying the sprite
  // alone must end only the fade. Both add to the same counter.
  Tween move = tween::MoveX(box, 1.0f, 0.5).OnComplete([&] { ++completions; });
  Tween fade = tween::Fade(sprite, 0.0f, 0.5).OnComplete([&] { ++completions; });
  RunFrames(5);
  if (GetParam().destroyWholeObject) {
    Destroy(box->gameObject());
  } else {
    Destroy(sprite);
  }
  // Well past the 0.5 s that both tweens last, so a survivor has had time to complete.
  RunFrames(60);
  // A tween that loses its target ends without its callback. With only the sprite gone, the move
  // still completes and counts once.
  EXPECT_EQ(completions, GetParam().destroyWholeObject ? 0 : 1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(move.IsActive(), false);
  // Tweens that lost their target must also leave the manager, not stay behind as inactive
  // entries.
  EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Destroy, TweenLostTarget,
                         testing::Values(LostTargetCase{"Object", true}, LostTargetCase{"SpriteOnly", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TweenTest, StaleHandlesAreHarmless) {
  Transform* box = NewTransform();
  Tween ended = tween::MoveX(box, 1.0f, 0.1);
  RunFrames(6);
  ASSERT_FALSE(ended.IsActive());
  // Setters on an ended handle can still be chained and do nothing. Even a completing kill must
  // not reach the new callback, which would fail the test.
  ended.SetEase(Ease::Linear).SetDelay(1).OnComplete([] { FAIL() << "a finished tween called back"; }).Kill(true);
  RunFrames(1);
  EXPECT_FALSE(Tween().IsActive());

  // Declared outside the block so that the handle outlives the engine created inside it.
  Tween orphan;
  {
    Engine other;
    orphan = tween::MoveX(NewTransform(), 1.0f, 1.0);
    EXPECT_TRUE(orphan.IsActive());
  }
  // That engine is gone by now, so the handle has to report itself inactive, and the kill below
  // must have no effect.
  EXPECT_FALSE(orphan.IsActive());
  orphan.Kill();
}

TEST_F(TweenTest, UnscaledTweenRunsThroughAZeroTimeScale) {
  Transform* scaled = NewTransform();
  Transform* unscaled = NewTransform();
  Time::SetScale(0);
  tween::MoveX(scaled, 1.0f, 0.1);
  // Both tweens last 0.1 s, or six frames. At scale 0 game time stands still, so only the one on
  // unscaled time reaches its target.
  tween::MoveX(unscaled, 1.0f, 0.1).SetUnscaledTime();
  RunFrames(6);
  EXPECT_EQ(scaled->Position().x, 0.0f);
  EXPECT_EQ(unscaled->Position().x, 1.0f);
}

}  // namespace
}  // namespace eng::test
