/*
 * Checks how transforms combine local and world values, change parents and order their siblings.
 * The fixture's parent sits at (0, 0, 5), is turned 90 degrees about y and scaled by 2, so a
 * child's local position is doubled, turned and then shifted to give its world position. Leaving
 * out any of these steps changes the numbers the tests expect.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/engine/math/vec_near.h"

namespace eng {
namespace {

using test::SameRotation;
using test::VecNear;

// Transforms work on bare objects: no engine is needed.
class TransformTest : public testing::Test {
 protected:
  TransformTest() {
    rack.transform()->SetPosition({0, 0, 5});
    rack.transform()->SetLocalEulerAngles({0, 90, 0});  // +x turns to -z
    rack.transform()->SetLocalScale({2, 2, 2});
  }
  GameObject rack{"Rack"};
  GameObject bolt{"Bolt"};
};

TEST_F(TransformTest, AuthoredEulerAnglesReadBackAsWritten) {
  // The same rotation can also be written as (180, 180, 0), so angles worked out from the
  // quaternion alone might not match what was set.
  bolt.transform()->SetLocalEulerAngles({0, 0, 180});
  EXPECT_TRUE(VecNear(bolt.transform()->LocalEulerAngles(), {0, 0, 180}));
  EXPECT_TRUE(SameRotation(bolt.transform()->LocalRotation(), EulerToQuat({0, 0, 180})));
}

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
  bolt.transform()->SetParent(rack.transform(), false);
  bolt.transform()->SetLocalPosition({1, 0, 0});
  bolt.transform()->SetLocalEulerAngles({0, 90, 0});
  const Transform* t = bolt.transform();
  // (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and shifts by 5 to (0, 0, 3).
  EXPECT_TRUE(VecNear(t->Position(), {0, 0, 3}));
  EXPECT_TRUE(SameRotation(t->Rotation(), EulerToQuat({0, 180, 0})));
  EXPECT_TRUE(VecNear(t->LossyScale(), {2, 2, 2}));
  EXPECT_TRUE(VecNear(t->Forward(), {0, 0, -1}));
  EXPECT_TRUE(VecNear(rack.transform()->InverseTransformPoint(t->Position()), {1, 0, 0}));
  bolt.transform()->SetPosition({0, 0, 9});
  // The way back: the offset from the parent is (0, 0, 4), which turns back to (-4, 0, 0) and
  // halves to (-2, 0, 0).
  EXPECT_TRUE(VecNear(t->LocalPosition(), {-2, 0, 0}));
}

class Reparent : public TransformTest, public testing::WithParamInterface<bool> {};

TEST_P(Reparent, KeepsEitherTheWorldPoseOrTheLocalValues) {
  const bool worldPositionStays = GetParam();
  bolt.transform()->SetPosition({4, 1, 0});
  bolt.transform()->SetLocalEulerAngles({0, 45, 0});
  bolt.transform()->SetParent(rack.transform(), worldPositionStays);
  const Transform* t = bolt.transform();
  EXPECT_EQ(t->Parent(), rack.transform());
  EXPECT_EQ(rack.transform()->GetChild(0), t);
  if (worldPositionStays) {
    EXPECT_TRUE(VecNear(t->Position(), {4, 1, 0}));
    EXPECT_TRUE(SameRotation(t->Rotation(), EulerToQuat({0, 45, 0})));
    // To keep a world scale of 1 under a parent scaled by 2, the local scale has to become 0.5.
    EXPECT_TRUE(VecNear(t->LossyScale(), {1, 1, 1}));
  } else {
    EXPECT_TRUE(VecNear(t->LocalPosition(), {4, 1, 0}));
    // (4, 1, 0) doubles to (8, 2, 0), turns to (0, 2, -8) and shifts to (0, 2, -3).
    EXPECT_TRUE(VecNear(t->Position(), {0, 2, -3}));
  }
}

INSTANTIATE_TEST_SUITE_P(Transform, Reparent, testing::Bool(),
                         [](const auto& info) { return info.param ? "WorldStays" : "LocalStays"; });

TEST_F(TransformTest, SiblingOrderCanBeRearranged) {
  GameObject nut{"Nut"};
  bolt.transform()->SetParent(rack.transform());
  nut.transform()->SetParent(rack.transform());
  // The nut was attached last, so it starts at index 1; moving it to the front pushes the bolt
  // from 0 to 1.
  nut.transform()->SetAsFirstSibling();
  EXPECT_EQ(nut.transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(bolt.transform()->GetSiblingIndex(), 1);
  nut.transform()->SetAsLastSibling();
  EXPECT_EQ(rack.transform()->Find("Nut"), nut.transform());
  EXPECT_EQ(nut.transform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(nut.transform()->IsChildOf(rack.transform()));
  EXPECT_FALSE(rack.transform()->IsChildOf(nut.transform()));
}

}  // namespace
}  // namespace eng
