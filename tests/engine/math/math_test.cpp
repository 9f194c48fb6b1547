/*
 * Checks the angle, rotation, matrix and scalar helpers against hand-worked values and round
 * trips. Several triples of Euler angles can name one rotation, so results are compared as
 * rotations in general and angle by angle only where the triple is unique. Most float results are
 * compared within a tolerance; clamping and rounding to whole numbers must be exact.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vec_near.h"

namespace eng {
namespace {

using test::SameRotation;
using test::VecNear;

struct TurnCase {
  Vec3 euler;
  Vec3 before;
  Vec3 after;
};

class EulerTurns : public ::testing::TestWithParam<TurnCase> {};

// Take {90, 90, 0} on up: the x turn brings it to {0, 0, 1} and the y turn then to {1, 0, 0}. With
// y first, up would not move until the x turn and would end at {0, 0, 1}.
TEST_P(EulerTurns, MoveVectorsTheWorldConventionWay) {
  const TurnCase& c = GetParam();
  EXPECT_TRUE(VecNear(EulerToQuat(c.euler) * c.before, c.after));
}

// The mixed cases tell the application order z, x, y from the others.
INSTANTIATE_TEST_SUITE_P(Math, EulerTurns,
                         ::testing::Values(TurnCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                                           TurnCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                                           TurnCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                                           TurnCase{{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
                                           TurnCase{{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
                                           TurnCase{{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                                           TurnCase{{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}}));

TEST(Math, QuatToEulerGivesBackAnglesAwayFromThePoles) {
  // Each x is within 90 degrees of 0 when wrapped (330 is -30, 275 is -85). An x further round
  // would come back as a different triple for the same rotation.
  for (const Vec3 euler : {Vec3(0, 0, 0), Vec3(30, 45, 60), Vec3(330, 200, 10), Vec3(10, 350, 359.5f),
                           Vec3(85, 120, 240), Vec3(275, 5, 180)}) {
    const Vec3 back = QuatToEuler(EulerToQuat(euler));
    // DeltaAngle compares around the circle, so 359.99 counts as close to 0.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(DeltaAngle(back[i], euler[i]), 0.0f, 1e-2f) << "angle " << i;
  }
}

TEST(Math, QuatToEulerNamesTheSameRotationWithAnglesInZeroTo360) {
  // A grid over every quadrant, the poles (x = +-90) included.
  for (float x = -180; x <= 180; x += 45) {
    for (float y = -180; y <= 180; y += 45) {
      for (float z = -180; z <= 180; z += 45) {
        const Quat q = EulerToQuat({x, y, z});
        const Vec3 euler = QuatToEuler(q);
        // At the poles the y and z turns share an axis and only their combination is fixed, so the
        // angles themselves cannot be compared.
        EXPECT_TRUE(SameRotation(EulerToQuat(euler), q)) << x << " " << y << " " << z;
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(euler[i], 0.0f);
          // Strictly below 360: a tiny negative angle must not be rounded up to 360 when it is
          // wrapped.
          EXPECT_LT(euler[i], 360.0f);
        }
      }
    }
  }
}

TEST(Math, QuatToEulerStaysTrueJustOffThePoles) {
  // This close to x = 90 or 270, y and z are nearly interchangeable and easily disturbed by
  // rounding. The values lie on both sides of the 90 degree pole.
  for (const Vec3 euler : {Vec3(89.99f, 30, 20), Vec3(89.9f, 200, 100), Vec3(270.01f, 100, 50), Vec3(90.02f, 10, 5)}) {
    EXPECT_TRUE(SameRotation(EulerToQuat(QuatToEuler(EulerToQuat(euler))), EulerToQuat(euler))) << euler.x;
  }
}

TEST(Math, QuatToEulerWrapsNegativeAngles) {
  EXPECT_TRUE(VecNear(QuatToEuler(EulerToQuat({-30, -45, -10})), {330, 315, 350}, 1e-2f));
}

TEST(Math, AngleAxisAcceptsAnUnnormalisedAxis) {
  // An axis of length 5 used as it is would not give a unit quaternion.
  EXPECT_TRUE(SameRotation(AngleAxis(90, {0, 5, 0}), EulerToQuat({0, 90, 0})));
}

TEST(Math, TrsScalesThenRotatesThenMoves) {
  const Mat4 m = TRS({1, 2, 3}, EulerToQuat({0, 90, 0}), {2, 1, 1});
  // {1, 0, 0} is scaled to {2, 0, 0}, turned to {0, 0, -2} and moved to {1, 2, 1}. Another order
  // would give another point.
  EXPECT_TRUE(VecNear(Vec3(m * Vec4(1, 0, 0, 1)), {1, 2, 1}));
  // With w = 0 the vector is a direction, so the move does not apply.
  EXPECT_TRUE(VecNear(Vec3(m * Vec4(0, 0, 1, 0)), {1, 0, 0}));
}

// Also used for Repeat below, where a is the value and b the length.
struct AngleCase {
  float a;
  float b;
  float expected;
};

// A half turn comes out as +180 whichever way it is asked, so -180 itself is never expected.
TEST(Math, DeltaAngleTakesTheShortWayInMinus180To180) {
  for (const AngleCase& c : {AngleCase{0, 90, 90}, AngleCase{90, 0, -90}, AngleCase{350, 10, 20},
                             AngleCase{10, 350, -20}, AngleCase{0, 180, 180}, AngleCase{180, 0, 180},
                             AngleCase{0, 540, 180}, AngleCase{720, -30, -30}, AngleCase{45, 45, 0}}) {
    EXPECT_NEAR(DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
  }
}

TEST(Math, RepeatWrapsIntoZeroToLength) {
  for (const AngleCase& c : {AngleCase{370, 360, 10}, AngleCase{-10, 360, 350}, AngleCase{360, 360, 0},
                             AngleCase{5.5f, 2, 1.5f}, AngleCase{-1e-6f, 360, 0}}) {
    EXPECT_NEAR(Repeat(c.a, c.b), c.expected, 1e-4f) << c.a << " in " << c.b;
    // Matters for -1e-6: adding 360 to it in float gives exactly 360, which is outside the range.
    EXPECT_LT(Repeat(c.a, c.b), c.b);
  }
}

TEST(Math, LerpClampsItsFractionAndLerpUnclampedDoesNot) {
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(Lerp(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, -1), 0);
  EXPECT_TRUE(VecNear(Lerp(Vec3(0), Vec3(2, 4, 6), 2), {2, 4, 6}));
  EXPECT_TRUE(VecNear(LerpUnclamped(Vec3(0), Vec3(2, 4, 6), 0.5f), {1, 2, 3}));
}

TEST(Math, Clamp01) {
  EXPECT_EQ(Clamp01(-0.5f), 0);
  EXPECT_EQ(Clamp01(0.25f), 0.25f);
  EXPECT_EQ(Clamp01(7), 1);
}

// 0.49999997 is the float just below a half; adding 0.5 and taking the floor would turn it into 1.
// For -0.5 a result of -0 passes too, as it compares equal to 0.
TEST(Math, RoundHalfEvenSendsExactHalvesToTheEvenNeighbour) {
  for (const auto& [value, expected] : {std::pair{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {-0.5f, 0.0f},
                                        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f},
                                        {-2.6f, -3.0f}, {3.0f, 3.0f}, {0.49999997f, 0.0f}, {1e8f, 1e8f}}) {
    EXPECT_EQ(RoundHalfEven(value), expected) << value;
  }
}

TEST(Math, ApproximatelyToleratesRoundingButNotRealDifferences) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Approximately(0.0f, 1e-7f));
  EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  EXPECT_FALSE(Approximately(0.0f, 1e-3f));
  EXPECT_FALSE(Approximately(1e6f, 1e6f + 2.0f));
}

}  // namespace
}  // namespace eng
