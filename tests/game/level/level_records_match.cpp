/*
 * Compares two parsed levels record by record and reports differences as gtest failures.
 * ExpectSameLevel walks both object lists in step, checks the members shared by all records, then
 * hands bolts and level designs to the helper for their own members. Sizes and dynamic types are
 * asserted before anything that indexes or casts on the strength of them, so a mismatch ends the
 * comparison instead of reading out of range. Plain value differences are expectations, so one run
 * can show several of them.
 */
#include "tests/game/level/level_records_match.h"

#include <gtest/gtest.h>

#include "game/level/bolt_data.h"
#include "game/level/level_design_data.h"

namespace cv::test {
namespace {
constexpr float kTolerance = 1e-4f;

// Compares axis by axis so that a failure names the member and the axis, 0 to 2, that differs.
void ExpectNear(const eng::Vec3& expected, const eng::Vec3& actual, const char* what) {
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(expected[axis], actual[axis], kTolerance) << what << " axis " << axis;
}

void ExpectSameBolt(const BoltData& e, const BoltData& a) {
  EXPECT_EQ(e.boltType, a.boltType);
  EXPECT_EQ(e.activeNuts.activeNutsIds, a.activeNuts.activeNutsIds);
  EXPECT_EQ(e.unknownNuts.unknownNutsIds, a.unknownNuts.unknownNutsIds);
  EXPECT_EQ(e.boltLockSystem.keyId, a.boltLockSystem.keyId);
  EXPECT_EQ(e.boltLockSystem.enableLock, a.boltLockSystem.enableLock);
  EXPECT_EQ(e.boltRwSystem.enableRw, a.boltRwSystem.enableRw);
  EXPECT_EQ(e.boltTargetSystemControl.enableTarget, a.boltTargetSystemControl.enableTarget);
  EXPECT_EQ(e.boltTargetSystemControl.targetValue, a.boltTargetSystemControl.targetValue);
  EXPECT_EQ(e.boltCoinSystemControl.enableCoinBolt, a.boltCoinSystemControl.enableCoinBolt);
  EXPECT_EQ(e.prefsId, a.prefsId);
}

void ExpectSameDesign(const LevelDesignData& e, const LevelDesignData& a) {
  // The size must match before the loop, which indexes both lists by the expected size. A failed
  // ASSERT returns from this helper alone; ExpectSameLevel still goes on to the next object.
  ASSERT_EQ(e.nutIdsHandler.size(), a.nutIdsHandler.size());
  for (size_t i = 0; i < e.nutIdsHandler.size(); ++i) EXPECT_EQ(e.nutIdsHandler[i].nutIds, a.nutIdsHandler[i].nutIds);
  EXPECT_EQ(e.activeNutIds.activeNutIds, a.activeNutIds.activeNutIds);
  ASSERT_EQ(e.goalHandler.size(), a.goalHandler.size());
  for (size_t i = 0; i < e.goalHandler.size(); ++i) {
    EXPECT_EQ(e.goalHandler[i].nutId, a.goalHandler[i].nutId);
    EXPECT_EQ(e.goalHandler[i].count, a.goalHandler[i].count);
  }
  EXPECT_EQ(e.rainbowHandler.enableRainbowMode, a.rainbowHandler.enableRainbowMode);
  EXPECT_EQ(e.rainbowHandler.rainbowCount, a.rainbowHandler.rainbowCount);
  EXPECT_EQ(e.difficultyLevel, a.difficultyLevel);
}
}  // namespace

void ExpectSameLevel(const LevelJsonData& expected, const LevelJsonData& actual) {
  EXPECT_EQ(expected.level_id, actual.level_id);
  ASSERT_EQ(expected.allObjects.size(), actual.allObjects.size());
  for (size_t i = 0; i < expected.allObjects.size(); ++i) {
    // The trace adds the index to failures inside the helpers too, which do not know which object
    // they compare.
    SCOPED_TRACE("object " + std::to_string(i));
    const LevelObjectData& e = *expected.allObjects[i];
    const LevelObjectData& a = *actual.allObjects[i];
    // typeid on a reference to a polymorphic object gives its dynamic type. Equal types here mean
    // the reference casts of the actual record below cannot throw.
    ASSERT_EQ(typeid(e), typeid(a));
    EXPECT_EQ(e.objectId, a.objectId);
    ExpectNear(e.Position, a.Position, "Position");
    ExpectNear(e.Rotation, a.Rotation, "Rotation");
    ExpectNear(e.Scale, a.Scale, "Scale");
    if (const auto* bolt = dynamic_cast<const BoltData*>(&e)) ExpectSameBolt(*bolt, dynamic_cast<const BoltData&>(a));
    if (const auto* design = dynamic_cast<const LevelDesignData*>(&e))
      ExpectSameDesign(*design, dynamic_cast<const LevelDesignData&>(a));
  }
}

}  // namespace cv::test
