/*
 * Runs position, scale and jump tweens on a transform and checks where they put it. One table lets
 * each kind finish and compares its end value, another samples ease curves a quarter of the way,
 * and a third samples the arc of a jump at chosen frames.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/math/vec_near.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng::test {
namespace {

// The parent is only shifted, so the box's world start is (11, 2, 3) while its local start is (1,
// 2, 3).
constexpr Vec3 kParentAt{10, 0, 0};
constexpr Vec3 kStartLocal{1, 2, 3};
constexpr Vec3 kTarget{5, 6, 7};

// Pairs a tween with the getter that reads what it should have changed, so world, local and scale
// cases can share one test body.
struct EndValueCase {
  const char* label;
  std::function<Tween(Transform*)> make;
  std::function<Vec3(const Transform*)> read;
  Vec3 expected;
  // Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its
  // label.
  friend void PrintTo(const EndValueCase& row, std::ostream* os) { *os << row.label; }
};

Vec3 WorldPos(const Transform* t) { return t->Position(); }
Vec3 LocalPos(const Transform* t) { return t->LocalPosition(); }
Vec3 LocalScaleOf(const Transform* t) { return t->LocalScale(); }

class TransformTweenEnd : public TweenTest, public testing::WithParamInterface<EndValueCase> {};

// The tweened object sits at local (1, 2, 3) under a parent at (10, 0, 0),
// so world and local targets differ; one-axis tweens leave the others be.
TEST_P(TransformTweenEnd, LandsOnItsTarget) {
  const EndValueCase& c = GetParam();
  Transform* box = NewTransform(kStartLocal, NewTransform(kParentAt));
  c.make(box);
  // Half a second, the duration used by every case in the table.
  RunFrames(30);
  EXPECT_TRUE(VecNear(c.read(box), c.expected, 1e-5f));
}

// One-axis cases show which space is meant: MoveY leaves world x at 11, while LocalMoveY leaves
// local x at 1. The untouched scale axes stay at 1. Jumps end on the target itself, as the last
// hop has come down by then.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransformTweenEnd,
    testing::Values(
        EndValueCase{"Move", [](Transform* t) { return tween::Move(t, kTarget, 0.5); }, WorldPos, kTarget},
        EndValueCase{"MoveX", [](Transform* t) { return tween::MoveX(t, 5, 0.5); }, WorldPos, {5, 2, 3}},
        EndValueCase{"MoveY", [](Transform* t) { return tween::MoveY(t, 5, 0.5); }, WorldPos, {11, 5, 3}},
        EndValueCase{"MoveZ", [](Transform* t) { return tween::MoveZ(t, 5, 0.5); }, WorldPos, {11, 2, 5}},
        EndValueCase{"LocalMove", [](Transform* t) { return tween::LocalMove(t, kTarget, 0.5); }, LocalPos, kTarget},
        EndValueCase{"LocalMoveX", [](Transform* t) { return tween::LocalMoveX(t, 5, 0.5); }, LocalPos, {5, 2, 3}},
        EndValueCase{"LocalMoveY", [](Transform* t) { return tween::LocalMoveY(t, 5, 0.5); }, LocalPos, {1, 5, 3}},
        EndValueCase{"LocalMoveZ", [](Transform* t) { return tween::LocalMoveZ(t, 5, 0.5); }, LocalPos, {1, 2, 5}},
        EndValueCase{"Jump", [](Transform* t) { return tween::Jump(t, kTarget, 0.7f, 2, 0.5); }, WorldPos, kTarget},
        EndValueCase{"LocalJump", [](Transform* t) { return tween::LocalJump(t, kTarget, 0.7f, 1, 0.5); }, LocalPos,
                     kTarget},
        EndValueCase{
            "Scale", [](Transform* t) { return tween::Scale(t, Vec3(2, 3, 4), 0.5); }, LocalScaleOf, {2, 3, 4}},
        EndValueCase{"ScaleUniform", [](Transform* t) { return tween::Scale(t, 0.5f, 0.5); }, LocalScaleOf, Vec3(0.5f)},
        EndValueCase{"ScaleX", [](Transform* t) { return tween::ScaleX(t, 2, 0.5); }, LocalScaleOf, {2, 1, 1}},
        EndValueCase{"ScaleY", [](Transform* t) { return tween::ScaleY(t, 2, 0.5); }, LocalScaleOf, {1, 2, 1}},
        EndValueCase{"ScaleZ", [](Transform* t) { return tween::ScaleZ(t, 2, 0.5); }, LocalScaleOf, {1, 1, 2}}),
    [](const auto& info) { return std::string(info.param.label); });

// With setEase false the tween keeps its default curve and the ease field is ignored.
struct EaseCase {
  const char* label;
  bool setEase;
  Ease ease;
  float expectedAtQuarter;
  friend void PrintTo(const EaseCase& row, std::ostream* os) { *os << row.label; }
};

class TweenEase : public TweenTest, public testing::WithParamInterface<EaseCase> {};

// A quarter of the way through a 1 s move from 0 to 1.
TEST_P(TweenEase, ShapesTheProgress) {
  const EaseCase& c = GetParam();
  Transform* box = NewTransform();
  Tween move = tween::MoveX(box, 1.0f, 1.0);
  if (c.setEase) move.SetEase(c.ease);
  RunFrames(15);
  EXPECT_NEAR(box->Position().x, c.expectedAtQuarter, 1e-5f);
}

// Since the move runs from 0 to 1, x is the eased progress itself. OutQuad gives 1 - 0.75 * 0.75 =
// 0.4375 and InOutSine gives (1 - cos(45 degrees)) / 2, about 0.146. InOutBack first pulls back,
// so x is below 0 there.
INSTANTIATE_TEST_SUITE_P(Curves, TweenEase,
                         testing::Values(EaseCase{"DefaultIsOutQuad", false, Ease::Linear, 0.4375f},
                                         EaseCase{"Linear", true, Ease::Linear, 0.25f},
                                         EaseCase{"InOutSine", true, Ease::InOutSine, 0.1464466f},
                                         EaseCase{"InOutBackDipsBelowTheStart", true, Ease::InOutBack, -0.0996818f}),
                         [](const auto& info) { return std::string(info.param.label); });

struct JumpCase {
  const char* label;
  int numJumps;
  int frames;  // of a 1 s jump
  Vec3 expected;
  friend void PrintTo(const JumpCase& row, std::ostream* os) { *os << row.label; }
};

class JumpArc : public TweenTest, public testing::WithParamInterface<JumpCase> {};

// From (0, 0, 0) to (2, 1, 0) with jump height 0.5, Linear: y is the straight
// path's height plus the hop, which peaks at 0.5 half-way through each hop.
TEST_P(JumpArc, PeaksAtItsJumpHeightInEachHop) {
  const JumpCase& c = GetParam();
  Transform* box = NewTransform();
  // Linear keeps the straight part of the path proportional to time, so the hop's height can be
  // told apart from it.
  tween::Jump(box, {2, 1, 0}, 0.5f, c.numJumps, 1.0).SetEase(Ease::Linear);
  RunFrames(c.frames);
  EXPECT_TRUE(VecNear(box->Position(), c.expected, 1e-5f));
}

INSTANTIATE_TEST_SUITE_P(Hops, JumpArc,
                         testing::Values(JumpCase{"OneJumpPeak", 1, 30, {1, 1.0f, 0}},
                                         JumpCase{"OneJumpQuarter", 1, 15, {0.5f, 0.625f, 0}},
                                         JumpCase{"TwoJumpsFirstPeak", 2, 15, {0.5f, 0.75f, 0}},
                                         JumpCase{"TwoJumpsBetweenHops", 2, 30, {1, 0.5f, 0}},
                                         JumpCase{"TwoJumpsSecondPeak", 2, 45, {1.5f, 1.25f, 0}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace eng::test
