/*
 * Checks ray hits and overlaps for boxes that may be turned, spheres and upright cylinders. Each
 * test is a table of named cases given to a template helper: ExpectHits compares the distance
 * along the ray, or the lack of a hit, and ExpectOverlaps asks about each pair in both orders.
 * Many cases come in twos, just inside and just outside a boundary. Touching counts as a hit or an
 * overlap, and a ray that starts inside a shape hits at distance 0.
 */
#include "engine/physics/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

const Quat kNoTurn{1, 0, 0, 0};
// Also how far a corner of a box with half extents of 1 reaches along x or z when the box is
// turned 45 degrees about y.
const float kRoot2 = std::sqrt(2.0f);

// A unit direction makes the hit distance a length in world units, so the tables can give slanted
// directions such as {0.1, 0, 1} as they are.
Ray RayAlong(Vec3 origin, Vec3 dir) { return {origin, glm::normalize(dir)}; }

template <typename Shape>
struct HitCase {
  const char* name;
  Ray ray;
  Shape shape;
  // nullopt stands for a miss.
  std::optional<float> distance;
};

template <typename Shape>
void ExpectHits(const std::vector<HitCase<Shape>>& cases) {
  for (const HitCase<Shape>& c : cases) {
    const std::optional<float> hit = RayHit(c.ray, c.shape);
    // Ends the helper at the first case that disagrees, leaving later ones unchecked. It also
    // guarantees that c.distance holds a value when it is read below.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
    if (hit) {
      EXPECT_NEAR(*hit, *c.distance, 1e-4f) << c.name;
    }
  }
}

TEST(Geometry, RayHitsBox) {
  const Obb box{{0, 0, 5}, {1, 1, 1}, kNoTurn};
  const Obb turned{{0, 0, 5}, {1, 1, 1}, EulerToQuat({0, 45, 0})};
  // The near face is at z = 4. The slanted ray covers sqrt(1.01) for each unit of z, hence 4 *
  // sqrt(1.01). The turned box has its near corner at 5 - 1.414 = 3.586, and a ray at x = 1.5
  // passes outside its side corner at 1.414.
  ExpectHits<Obb>({
      {"head on", RayAlong({0, 0, 0}, {0, 0, 1}), box, 4.0f},
      {"slanted", RayAlong({0, 0, 0}, {0.1f, 0, 1}), box, 4.0f * std::sqrt(1.01f)},
      {"beside", RayAlong({3, 0, 0}, {0, 0, 1}), box, std::nullopt},
      {"grazing the top face", RayAlong({0, 1, 0}, {0, 0, 1}), box, 4.0f},
      {"just above", RayAlong({0, 1.01f, 0}, {0, 0, 1}), box, std::nullopt},
      {"pointing away", RayAlong({0, 0, 0}, {0, 0, -1}), box, std::nullopt},
      {"already past", RayAlong({0, 0, 10}, {0, 0, 1}), box, std::nullopt},
      {"inside", RayAlong({0.5f, 0.5f, 5}, {1, 0, 0}), box, 0.0f},
      {"turned box, corner first", RayAlong({0, 0, 0}, {0, 0, 1}), turned, 5.0f - kRoot2},
      {"turned box, past its corner", RayAlong({1.5f, 0, 0}, {0, 0, 1}), turned, std::nullopt},
  });
}

TEST(Geometry, RayHitsSphere) {
  const Sphere ball{{0, 0, 5}, 1};
  // The tangent ray touches the ball at a single point level with its centre, so it hits at 5 and
  // not at 4.
  ExpectHits<Sphere>({
      {"head on", RayAlong({0, 0, 0}, {0, 0, 1}), ball, 4.0f},
      {"tangent", RayAlong({1, 0, 0}, {0, 0, 1}), ball, 5.0f},
      {"beside", RayAlong({1.01f, 0, 0}, {0, 0, 1}), ball, std::nullopt},
      {"already past", RayAlong({0, 0, 7}, {0, 0, 1}), ball, std::nullopt},
      {"inside", RayAlong({0, 0, 5.5f}, {0, 0, -1}), ball, 0.0f},
  });
}

TEST(Geometry, RayHitsUprightCylinder) {
  const VCylinder post{{0, 0, 5}, 1, 2};
  // The post has radius 1 and reaches 2 above and below its centre. At x = 0.6 the half chord is
  // sqrt(1 - 0.36) = 0.8, so the side is met at 5 - 0.8. The slanting ray drops 2 while moving 2
  // along z, reaching the cap's centre after 2 * 1.414.
  ExpectHits<VCylinder>({
      {"side", RayAlong({0, 0, 0}, {0, 0, 1}), post, 4.0f},
      {"side, off centre", RayAlong({0.6f, 0, 0}, {0, 0, 1}), post, 5.0f - 0.8f},
      {"down onto the cap", RayAlong({0, 10, 5}, {0, -1, 0}), post, 8.0f},
      {"down outside the rim", RayAlong({1.5f, 10, 5}, {0, -1, 0}), post, std::nullopt},
      {"over the top", RayAlong({0, 3, 0}, {0, 0, 1}), post, std::nullopt},
      {"slanting in through the cap", RayAlong({0, 4, 3}, {0, -1, 1}), post, 2.0f * kRoot2},
      {"pointing away", RayAlong({0, 0, 0}, {0, 0, -1}), post, std::nullopt},
      {"inside", RayAlong({0, 1.5f, 5}, {1, 0, 0}), post, 0.0f},
  });
}

template <typename A, typename B>
struct OverlapCase {
  const char* name;
  A a;
  B b;
  bool overlaps;
};

template <typename A, typename B>
void ExpectOverlaps(const std::vector<OverlapCase<A, B>>& cases) {
  for (const OverlapCase<A, B>& c : cases) {
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.name;
    // The two orders may resolve to different overloads, and they have to agree.
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.name << ", swapped";
  }
}

const Obb kUnitBox{{0, 0, 0}, {1, 1, 1}, kNoTurn};

// The turn comes before the half extents, the reverse of Obb's own order, so a turned box of the
// usual size needs no third argument.
Obb BoxAt(Vec3 center, Vec3 eulerDeg = {0, 0, 0}, Vec3 halfExtents = {1, 1, 1}) {
  return {center, halfExtents, EulerToQuat(eulerDeg)};
}

TEST(Geometry, BoxesOverlap) {
  // The last two need an edge-against-edge axis: no face axis separates them.
  ExpectOverlaps<Obb, Obb>({
      {"same place", kUnitBox, BoxAt({0.5f, 0, 0}), true},
      {"faces touching", kUnitBox, BoxAt({2, 0, 0}), true},
      {"faces apart", kUnitBox, BoxAt({2.01f, 0, 0}), false},
      {"turned corner reaching in", kUnitBox, BoxAt({2.3f, 0, 0}, {0, 45, 0}), true},
      {"turned corner short", kUnitBox, BoxAt({2.5f, 0, 0}, {0, 45, 0}), false},
      {"edges crossing", BoxAt({0, 0, 0}, {45, 0, 0}), BoxAt({-1.68f, -1.68f, -0.96f}, {0, 45, 0}), true},
      {"edges apart", BoxAt({0, 0, 0}, {45, 0, 0}), BoxAt({-2.1f, -2.1f, -1.2f}, {0, 45, 0}), false},
  });
}

TEST(Geometry, SpheresOverlap) {
  ExpectOverlaps<Sphere, Sphere>({
      {"touching", {{0, 0, 0}, 1}, {{0, 1.5f, 0}, 0.5f}, true},
      {"apart", {{0, 0, 0}, 1}, {{0, 1.51f, 0}, 0.5f}, false},
  });
}

TEST(Geometry, SphereOverlapsBox) {
  ExpectOverlaps<Sphere, Obb>({
      {"centre inside", {{0.5f, 0.5f, 0}, 0.1f}, kUnitBox, true},
      {"touching a face", {{2, 0, 0}, 1}, kUnitBox, true},
      {"off a face", {{2.01f, 0, 0}, 1}, kUnitBox, false},
      {"clear of an edge", {{1.6f, 1.6f, 0}, 0.8f}, kUnitBox, false},
      {"on an edge", {{1.6f, 1.6f, 0}, 0.9f}, kUnitBox, true},
      {"turned corner reaching out", {{1.5f, 0, 0}, 0.2f}, BoxAt({0, 0, 0}, {0, 45, 0}), true},
      {"turned face clear", {{1.2f, 0, 1.2f}, 0.3f}, BoxAt({0, 0, 0}, {0, 45, 0}), false},
  });
}

// Radius 1, reaching 1 above and below its centre.
const VCylinder kPost{{0, 0, 0}, 1, 1};

// On the diagonal each axis alone is within 2, but the horizontal distance is 2.12, so the posts
// are apart. Height is judged separately: 1.9 sideways and 1.9 up still overlap, because the caps
// are flat to the rim.
TEST(Geometry, CylindersOverlap) {
  ExpectOverlaps<VCylinder, VCylinder>({
      {"sides touching", kPost, {{2, 0, 0}, 1, 1}, true},
      {"sides apart", kPost, {{2.01f, 0, 0}, 1, 1}, false},
      {"apart on the diagonal", kPost, {{1.5f, 0, 1.5f}, 1, 1}, false},
      {"stacked touching", kPost, {{0, 2, 0}, 1, 1}, true},
      {"stacked apart", kPost, {{0, 2.01f, 0}, 1, 1}, false},
      {"offset both ways", kPost, {{1.9f, 1.9f, 0}, 1, 1}, true},
  });
}

// The sphere at {1.5, 1.5, 0} is 0.5 out and 0.5 up from the rim, a distance of 0.707 that lies
// between the two radii. On the diagonal the side is 1.697 - 1 = 0.697 away, just over 0.65.
TEST(Geometry, CylinderOverlapsSphere) {
  ExpectOverlaps<VCylinder, Sphere>({
      {"centre inside", kPost, {{0.5f, 0.5f, 0}, 0.1f}, true},
      {"touching the side", kPost, {{2, 0, 0}, 1}, true},
      {"off the side", kPost, {{2.01f, 0, 0}, 1}, false},
      {"touching the cap", kPost, {{0, 2, 0}, 1}, true},
      {"off the cap", kPost, {{0, 2.01f, 0}, 1}, false},
      {"clear of the rim", kPost, {{1.5f, 1.5f, 0}, 0.6f}, false},
      {"on the rim", kPost, {{1.5f, 1.5f, 0}, 0.75f}, true},
      {"clear of the rim on the diagonal", kPost, {{1.2f, 0, 1.2f}, 0.65f}, false},
  });
}

// The small box's near corner is at 0.7 on both axes, 0.99 from the centre line and so inside;
// moved to 0.8 it is 1.13 out. Tilted 45 degrees, the box reaches 0.707 along z, which gets it to
// 0.893 from a centre at 1.6 but only to 1.093 from 1.8. Turned upside down it must still rest on
// the cap.
TEST(Geometry, CylinderOverlapsBox) {
  const Vec3 small{0.5f, 0.5f, 0.5f};
  ExpectOverlaps<VCylinder, Obb>({
      {"touching a face", kPost, BoxAt({2, 0, 0}), true},
      {"off a face", kPost, BoxAt({2.01f, 0, 0}), false},
      {"box corner inside the round side", kPost, BoxAt({1.2f, 0, 1.2f}, {0, 0, 0}, small), true},
      {"box corner outside the round side", kPost, BoxAt({1.3f, 0, 1.3f}, {0, 0, 0}, small), false},
      {"turned corner reaching in", kPost, BoxAt({2.3f, 0, 0}, {0, 45, 0}), true},
      {"turned corner short", kPost, BoxAt({2.5f, 0, 0}, {0, 45, 0}), false},
      {"resting on the cap", kPost, BoxAt({0, 1.5f, 0}, {0, 30, 0}, small), true},
      {"above the cap", kPost, BoxAt({0, 2.01f, 0}, {0, 30, 0}, small), false},
      {"upside down", kPost, BoxAt({0, 1.5f, 0}, {180, 0, 0}, small), true},
      {"tilted, reaching in", kPost, BoxAt({0, 0, 1.6f}, {45, 0, 0}, small), true},
      {"tilted, short", kPost, BoxAt({0, 0, 1.8f}, {45, 0, 0}, small), false},
  });
}

}  // namespace
}  // namespace eng
