/*
 * Checks that a collider's world shape follows its object's rotation, scale and parents, using
 * raycasts as the measure. Each case places one collider through Place, casts one ray and compares
 * the distance to the first surface with a value worked out by hand. The last test does the same
 * for a child whose parent is turned and scaled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

enum class Shape { Box, Sphere, Cylinder };

struct PlacementCase {
  const char* label;
  Shape shape;
  Vec3 euler;
  Vec3 scale;
  Vec3 center;  // the collider's local offset
  Ray ray;
  // Distance from the ray's origin to the surface it meets first; nullopt means that the ray must
  // miss.
  std::optional<float> distance;
};

// One collider, on an object at the origin turned and scaled as the case
// says; unit-sized by default (box side 1, sphere radius 0.5, cylinder
// radius 0.5 and height 4).
class ColliderPlacement : public test::EngineTest, public testing::WithParamInterface<PlacementCase> {
 protected:
  void Place(const PlacementCase& c) {
    GameObject* object = NewGameObject("Shape");
    object->transform()->SetLocalEulerAngles(c.euler);
    object->transform()->SetLocalScale(c.scale);
    Collider* collider = nullptr;
    switch (c.shape) {
      case Shape::Box:
        collider = object->AddComponent<BoxCollider>();
        break;
      case Shape::Sphere:
        collider = object->AddComponent<SphereCollider>();
        break;
      case Shape::Cylinder:
        collider = object->AddComponent<CylinderCollider>();
        break;
    }
    // The cast gives null for the other shapes. The cylinder cases count on a height of 4, which
    // puts the unscaled ends at y = 2 and y = -2.
    if (auto* cylinder = dynamic_cast<CylinderCollider*>(collider)) cylinder->height = 4;
    collider->center = c.center;
  }
};

TEST_P(ColliderPlacement, RaysMeetTheShapeWhereTheObjectPutsIt) {
  const PlacementCase& c = GetParam();
  Place(c);
  RaycastHit hit;
  const bool found = engine.Physics().Raycast(c.ray, kUnlimitedDistance, kAllLayers, &hit);
  // This must be an ASSERT: going on after a hit that was expected to miss would read an empty
  // optional below.
  ASSERT_EQ(found, c.distance.has_value());
  if (found) {
    EXPECT_NEAR(hit.distance, *c.distance, 1e-4f);
  }
}

constexpr Vec3 kUnit{1, 1, 1};
constexpr Vec3 kNoTurn{0, 0, 0};
constexpr Vec3 kNoOffset{0, 0, 0};
// The shared rays start 10 units from the origin with unit directions, so a surface reaching r
// towards the ray is met at 10 - r.
constexpr Ray kAlongZ{{0, 0, -10}, {0, 0, 1}};
constexpr Ray kAlongX{{-10, 0, 0}, {1, 0, 0}};
constexpr Ray kDown{{0, 10, 0}, {0, -1, 0}};

// Half sizes give the distances. The long box side is 4, so it is met at 10 - 2 = 8. The sphere
// scaled by 3 on y has radius 0.5 * 3 = 1.5 and is met at 8.5. A box centre of z 3 turned +90
// about y lands on x 3, so its near face is at 2.5 and the ray from x -10 travels 12.5. The sphere
// centre (0, 1, 0) doubles to y 2, then the half turn about z takes it to y -2, where its ray is
// aimed.
INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderPlacement,
    testing::Values(
        // +90 about y turns the box's long x side onto z.
        PlacementCase{"BoxTurnedLongSideFacesTheRay", Shape::Box, {0, 90, 0}, {4, 1, 1}, kNoOffset, kAlongZ, 8.0f},
        PlacementCase{"BoxTurnedShortSideAcross", Shape::Box, {0, 90, 0}, {4, 1, 1}, kNoOffset, kAlongX, 9.5f},
        PlacementCase{
            "BoxOnItsCornerReachesFurther", Shape::Box, {0, 0, 45}, kUnit, kNoOffset, kAlongX, 10.0f - 0.70710678f},
        PlacementCase{"BoxCentreTurnsWithTheObject", Shape::Box, {0, 90, 0}, kUnit, {0, 0, 3}, kAlongX, 12.5f},
        PlacementCase{
            "BoxCentreMissesWhereItWasMoved", Shape::Box, {0, 90, 0}, kUnit, {0, 0, 3}, kAlongZ, std::nullopt},
        PlacementCase{"SphereTakesTheLargestScale", Shape::Sphere, kNoTurn, {1, 3, 1}, kNoOffset, kAlongZ, 8.5f},
        PlacementCase{"SphereNegativeScaleCountsBySize", Shape::Sphere, kNoTurn, {-2, 1, 1}, kNoOffset, kAlongZ, 9.0f},
        PlacementCase{"SphereCentreIsScaledAndTurned",
                      Shape::Sphere,
                      {0, 0, 180},
                      {2, 2, 2},
                      {0, 1, 0},
                      Ray{{0, -2, -10}, {0, 0, 1}},
                      9.0f},
        PlacementCase{"CylinderScalesRadiusAndHeight", Shape::Cylinder, kNoTurn, {2, 0.5f, 1}, kNoOffset, kDown, 9.0f},
        PlacementCase{
            "CylinderRadiusFromTheWiderAcross", Shape::Cylinder, kNoTurn, {1, 1, 3}, kNoOffset, kAlongX, 8.5f},
        // Tipped on its side it still stands on world y: the ray from
        // above meets its top at height 2.
        PlacementCase{"CylinderStaysUprightWhenTipped", Shape::Cylinder, {90, 0, 0}, kUnit, kNoOffset, kDown, 8.0f},
        PlacementCase{"CylinderMissedAboveItsTop", Shape::Cylinder, kNoTurn, kUnit, kNoOffset,
                      Ray{{-10, 2.1f, 0}, {1, 0, 0}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

using ColliderHierarchy = test::EngineTest;

// World placement comes from the whole hierarchy.
TEST_F(ColliderHierarchy, AChildColliderFollowsItsTurnedAndScaledParent) {
  GameObject* rack = NewGameObject("Rack");
  rack->transform()->SetLocalEulerAngles({0, 90, 0});
  rack->transform()->SetLocalScale({2, 2, 2});
  GameObject* bolt = NewGameObject("Bolt", rack->transform());
  bolt->transform()->SetLocalPosition({1, 0, 0});  // +x turns to -z, doubled
  bolt->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(engine.Physics().Raycast({{0, 0, -10}, {0, 0, 1}}, kUnlimitedDistance, kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject, bolt);
  // The bolt's centre is at z -2 and the parent's scale makes the box 2 wide, so its near face is
  // at z -3, which is 7 from the ray's start at z -10.
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
}

}  // namespace
}  // namespace eng
