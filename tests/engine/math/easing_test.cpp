/*
 * Checks the easing curves by evaluating them at sample points: both ends of each listed curve,
 * known values in between, and how far OutBack goes past its target. A curve turns a fraction of
 * elapsed time into a progress that starts at 0 and ends at 1. The Back curves leave that range on
 * the way, so the tests do not demand that values stay inside it.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace eng {
namespace {

// The end-point test covers only the curves named here, so a new Ease has to be added by hand.
constexpr Ease kAllEases[] = {Ease::Linear, Ease::InOutBack, Ease::InOutSine, Ease::OutQuad,  Ease::InQuad,
                              Ease::InOutQuad, Ease::InSine, Ease::OutSine,   Ease::InBack,   Ease::OutBack,
                              Ease::InCubic, Ease::OutCubic, Ease::InOutCubic};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const Ease ease : kAllEases) {
    // The cast makes a failure print the curve's number, which is what tells the loop's cases
    // apart.
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
  }
}

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EasingValues : public ::testing::TestWithParam<EaseCase> {};

// InBack at 0.5, for example, is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and OutBack
// mirrors it as 1 + 0.0876975. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and at 0.75 it is 1 -
// 0.0625.
TEST_P(EasingValues, MatchTheStandardCurves) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

// InOutBack at 0.25 is half of InBack at 0.5 with the overshoot scaled by
// 1.525: 0.5 * 0.25 * (3.59491 * 0.5 - 2.59491).
INSTANTIATE_TEST_SUITE_P(Easing, EasingValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f, 0.5f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                                           EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                                           EaseCase{Ease::OutSine, 0.5f, 0.7071068f},
                                           EaseCase{Ease::InOutBack, 0.5f, 0.5f},
                                           EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                                           EaseCase{Ease::InOutBack, 0.75f, 1.0996818f},
                                           EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                                           EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}));

TEST(Easing, OutBackOvershootsOneBeforeSettling) {
  float peak = 0.0f;
  // The true peak lies near t = 0.58, so steps of a hundredth land almost on it. The float divisor
  // matters: i / 100 in integers would be 0 until the last step.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
  // The standard overshoot of 1.70158 peaks about 10% past the target.
  EXPECT_NEAR(peak, 1.1f, 5e-3f);
}

}  // namespace
}  // namespace eng
