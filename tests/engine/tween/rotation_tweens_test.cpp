/*
 * Checks the path and the end of rotation tweens by stopping them part-way and reading the
 * transform. A table covers the shortest, literal and added turns from a zero rotation, and
 * separate tests cover world angles under a turned parent and two turns running at once.
 */
#include "engine/tween/rotation_tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/math/vec_near.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng::test {
namespace {

constexpr Vec3 kUp{0, 1, 0};

struct TurnCase {
  const char* label;
  std::function<Tween(Transform*)> make;  // 1 s, Linear
  int frames;
  Vec3 expectedLocalEuler;
  // GoogleTest finds this by argument-dependent lookup and prints the label when a case fails, not
  // the raw bytes of the row.
  friend void PrintTo(const TurnCase& row, std::ostream* os) { *os << row.label; }
};

class RotationPath : public TweenTest, public testing::WithParamInterface<TurnCase> {};

// From local Euler (0, 0, 0). Absolute rotations keep the Euler angles they
// write, so the path shows in them; the added turn is read back from the
// orientation, in [0, 360).
TEST_P(RotationPath, FollowsItsMode) {
  const TurnCase& c = GetParam();
  Transform* box = NewTransform();
  // Linear replaces the default ease, so 30 of the 60 frames are exactly half of the turn.
  c.make(box).SetEase(Ease::Linear);
  RunFrames(c.frames);
  EXPECT_TRUE(VecNear(box->LocalEulerAngles(), c.expectedLocalEuler, 1e-3f));
}

Tween ShortestTo(Transform* t, float y) { return tween::LocalRotate(t, {0, y, 0}, 1.0); }
Tween LiteralTo(Transform* t, float y) { return tween::LocalRotate(t, {0, y, 0}, 1.0, RotateMode::Literal); }
Tween TurnBy(Transform* t, float degrees) { return tween::RotateBy(t, kUp, degrees, 1.0); }

// From 0, the shortest way to 350 is -10, so half-way is -5, yet the end reads 350 as written. A
// target of 450 leaves a turn of 90, half of it 45, while the literal 720 is at 360 by then. The
// added 450 passes 225 and ends at 450 - 360 = 90.
INSTANTIATE_TEST_SUITE_P(
    Modes, RotationPath,
    testing::Values(
        TurnCase{"ShortestGoesBackwards", [](Transform* t) { return ShortestTo(t, 350); }, 30, {0, -5, 0}},
        TurnCase{"ShortestEndsOnTheTargetAsWritten", [](Transform* t) { return ShortestTo(t, 350); }, 60, {0, 350, 0}},
        TurnCase{"ShortestPast360TurnsTheRemainder", [](Transform* t) { return ShortestTo(t, 450); }, 30, {0, 45, 0}},
        TurnCase{"LiteralGoesTheLongWay", [](Transform* t) { return LiteralTo(t, 350); }, 30, {0, 175, 0}},
        TurnCase{"LiteralSpinsPast360", [](Transform* t) { return LiteralTo(t, 720); }, 30, {0, 360, 0}},
        TurnCase{"AddedTurnPast360", [](Transform* t) { return TurnBy(t, 450); }, 30, {0, 225, 0}},
        TurnCase{"AddedTurnEnd", [](Transform* t) { return TurnBy(t, 450); }, 60, {0, 90, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TweenTest, WorldRotationTurnsTheShortWayInWorldAngles) {
  Transform* parent = NewTransform();
  parent->SetLocalEulerAngles({0, 90, 0});
  // With no rotation of its own the box starts at 90 in world angles, so half-way to 180 is 135.
  // Taken as a local angle, the target would end at 270.
  Transform* box = NewTransform(Vec3(0), parent);
  tween::Rotate(box, {0, 180, 0}, 1.0).SetEase(Ease::Linear);
  RunFrames(30);
  EXPECT_TRUE(SameRotation(box->Rotation(), EulerToQuat({0, 135, 0})));
  RunFrames(30);
  EXPECT_TRUE(SameRotation(box->Rotation(), EulerToQuat({0, 180, 0})));
}

// Two turns about the object's own (tipped) up axis at once: they add up.
TEST_F(TweenTest, AddedTurnsAboutALocalAxisCompose) {
  Transform* box = NewTransform();
  box->SetLocalEulerAngles({90, 0, 0});
  tween::RotateBy(box, kUp, 90, 0.5);
  tween::RotateBy(box, kUp, 90, 1.0).SetEase(Ease::InOutSine);
  // The first turn ends at frame 30 while the second carries on to frame 60. Their eases differ,
  // but the finished turns still sum to 180.
  RunFrames(60);
  // The turn is multiplied on the right, which applies it about the box's own axis after the tip.
  EXPECT_TRUE(SameRotation(box->LocalRotation(), EulerToQuat({90, 0, 0}) * AngleAxis(180, kUp)));
}

}  // namespace
}  // namespace eng::test
