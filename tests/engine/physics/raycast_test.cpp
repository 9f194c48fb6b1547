/*
 * Checks which colliders a raycast accepts and what it reports about the hit. The fixture lines up
 * four boxes on +z, and the tests cast from the origin or from inside a box while varying
 * direction, reach, layer mask and trigger handling. Later tests switch colliders off one by one,
 * list several hits in order, and start a ray within a box.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/engine_test.h"
#include "tests/engine/math/vec_near.h"

namespace eng {
namespace {

constexpr int kBoardLayer = 3;
constexpr int kSlotLayer = 5;
// The layer has to be 0 to 31, since shifting a 32-bit value further is undefined.
constexpr uint32_t Bit(int layer) { return 1u << layer; }

// Unit boxes ahead on +z: "Near" (z 3, board layer), "Middle" (z 6, slot
// layer), "Far" (z 9, board layer), and a trigger "Zone" before them all.
class Raycast : public test::EngineTest {
 protected:
  // The boxes have side 1, so the face towards the origin is at z - 0.5: 1.0 for the zone, then
  // 2.5, 5.5 and 8.5.
  BoxCollider* AddBox(const char* name, const char* tag, int layer, float z, bool trigger = false) {
    GameObject* object = NewGameObject(name);
    object->tag = tag;
    object->layer = layer;
    object->transform()->SetPosition({0, 0, z});
    auto* box = object->AddComponent<BoxCollider>();
    box->isTrigger = trigger;
    return box;
  }

  // These initialisers run after the EngineTest base is built, which is what lets them call
  // NewGameObject.
  BoxCollider* zone = AddBox("Zone", "Untagged", kBoardLayer, 1.5f, true);
  BoxCollider* near = AddBox("Near", "Bolt", kBoardLayer, 3);
  BoxCollider* middle = AddBox("Middle", "Slot", kSlotLayer, 6);
  BoxCollider* far = AddBox("Far", "Bolt", kBoardLayer, 9);
};

struct CastCase {
  const char* label;
  Vec3 dir;
  float maxDistance;
  uint32_t layerMask;
  QueryTriggers triggers;
  const char* hitName;  // null: no hit
  // Not looked at when hitName is null.
  float distance;
};

class RaycastQuery : public Raycast, public testing::WithParamInterface<CastCase> {};

TEST_P(RaycastQuery, ReturnsTheNearestHitThatTheQueryAccepts) {
  const CastCase& c = GetParam();
  RaycastHit hit;
  const bool found = engine.Physics().Raycast({{0, 0, 0}, c.dir}, c.maxDistance, c.layerMask, &hit, c.triggers);
  ASSERT_EQ(found, c.hitName != nullptr);
  if (!found) return;
  EXPECT_EQ(hit.gameObject->name, c.hitName);
  // Asking for the base type finds the box, the one collider AddBox puts on each object.
  EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
  EXPECT_EQ(hit.tag, hit.gameObject->tag);
  EXPECT_FLOAT_EQ(hit.distance, c.distance);
  // The rays that hit run from the origin along +z, so the hit point's z equals the distance.
  EXPECT_TRUE(test::VecNear(hit.point, {0, 0, c.distance}));
}

constexpr Vec3 kAhead{0, 0, 1};
constexpr float kAny = kUnlimitedDistance;

// Distances are in world units whatever the direction's length: {0, 0, 4} still gives 2.5, not
// 0.625. The reach is inclusive, so 2.5 hits the face at 2.5 while 2.4 finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastQuery,
    testing::Values(
        CastCase{"NearestOfSeveral", kAhead, kAny, kAllLayers, QueryTriggers::Ignore, "Near", 2.5f},
        CastCase{"DirectionNeedNotBeUnit", {0, 0, 4}, kAny, kAllLayers, QueryTriggers::Ignore, "Near", 2.5f},
        CastCase{"MaskSkipsTheBoardLayer", kAhead, kAny, Bit(kSlotLayer), QueryTriggers::Ignore, "Middle", 5.5f},
        CastCase{"EmptyMaskHitsNothing", kAhead, kAny, 0, QueryTriggers::Ignore, nullptr, 0},
        CastCase{"ReachesExactlyToTheSurface", kAhead, 2.5f, kAllLayers, QueryTriggers::Ignore, "Near", 2.5f},
        CastCase{"StopsShortOfTheSurface", kAhead, 2.4f, kAllLayers, QueryTriggers::Ignore, nullptr, 0},
        CastCase{"TriggersWhenAsked", kAhead, kAny, kAllLayers, QueryTriggers::Collide, "Zone", 1.0f},
        CastCase{"PointingAwayMisses", {0, 0, -1}, kAny, kAllLayers, QueryTriggers::Ignore, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Disabled, inactive and to-be-destroyed colliders take no part.
TEST_F(Raycast, OnlyEnabledCollidersOnLiveActiveObjectsAreHit) {
  const Ray ahead{{0, 0, 0}, kAhead};
  RaycastHit hit;
  // Each step removes the nearest box still taking part, so the next hit moves on from Near to
  // Middle to Far. The zone never shows up because it is a trigger and this call leaves the
  // trigger argument at its default.
  near->SetEnabled(false);
  ASSERT_TRUE(engine.Physics().Raycast(ahead, kAny, kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject->name, "Middle");
  middle->gameObject()->SetActive(false);
  ASSERT_TRUE(engine.Physics().Raycast(ahead, kAny, kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject->name, "Far");
  Destroy(far->gameObject());
  // No frame has run since Destroy, so the object has to leave queries at once and not at a later
  // cleanup.
  EXPECT_FALSE(engine.Physics().Raycast(ahead, kAny, kAllLayers, &hit));
  near->SetEnabled(true);
  ASSERT_TRUE(engine.Physics().Raycast(ahead, kAny, kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject->name, "Near");
}

TEST_F(Raycast, RaycastAllListsEveryHitNearestFirst) {
  // A reach of 8 cuts off Far, whose face is at 8.5, and Collide lets the trigger zone into the
  // list.
  const auto hits = engine.Physics().RaycastAll({{0, 0, 0}, kAhead}, 8.0f, kAllLayers, QueryTriggers::Collide);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name, "Zone");
  EXPECT_EQ(hits[1].gameObject->name, "Near");
  EXPECT_EQ(hits[2].gameObject->name, "Middle");
}

TEST_F(Raycast, ARayStartingInsideHitsAtDistanceZero) {
  RaycastHit hit;
  // The start is the centre of Near. The ray must report that box and not pass through it to
  // Middle.
  ASSERT_TRUE(engine.Physics().Raycast({{0, 0, 3}, kAhead}, kAny, kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject->name, "Near");
  EXPECT_EQ(hit.distance, 0.0f);
}

}  // namespace
}  // namespace eng
