/*
 * Compares vectors and rotations within a tolerance and returns gtest results, so a failed
 * EXPECT_TRUE prints the values involved.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/core/math.h"

namespace eng::test {

inline ::testing::AssertionResult VecNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  const Vec3 gap = glm::abs(actual - expected);
  // The tolerance holds per component, not for the length of the gap. A NaN component fails its
  // comparison and so counts as not near.
  if (gap.x <= tolerance && gap.y <= tolerance && gap.z <= tolerance) return ::testing::AssertionSuccess();
  std::ostringstream text;
  text << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance << " of ("
       << expected.x << ", " << expected.y << ", " << expected.z << ")";
  return ::testing::AssertionFailure() << text.str();
}

// Compared by where they send the axes, so q and -q are the same.
inline ::testing::AssertionResult SameRotation(Quat actual, Quat expected, float tolerance = 1e-4f) {
  // A rotation is fixed by where it sends the three axes; the first axis that differs is the one
  // reported.
  for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
    const auto near = VecNear(actual * axis, expected * axis, tolerance);
    if (!near) return near;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace eng::test
