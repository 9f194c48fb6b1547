/*
 * Sends queries on a shape of any kind to the geometry test for its actual type, and builds the
 * padded boxes used to reject distant pairs cheaply.
 */
#include "engine/physics/collider_shape.h"

#include <cmath>

namespace eng {
namespace {

// Rounding slack matching the shape tests, which count touching as overlap.
constexpr float kBoundsSlack = 1e-4f;

// Each rotated axis adds its absolute reach along every world axis: a box of half size 1 turned 45
// degrees about y reaches 0.71 + 0.71 = 1.41 along x.
Vec3 HalfSize(const Obb& box) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(box.rotation));
  Vec3 half{0};
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(axes[axis]) * box.halfExtents[axis];
  return half;
}
Vec3 HalfSize(const Sphere& sphere) { return Vec3(sphere.radius); }
Vec3 HalfSize(const VCylinder& cylinder) { return {cylinder.radius, cylinder.halfHeight, cylinder.radius}; }

}  // namespace

WorldBox BoundsOf(const ColliderShape& shape) {
  return std::visit(
      [](const auto& s) {
        // This slack exceeds the 1e-5 of the exact tests, so the boxes do not reject a pair that
        // those would count as touching.
        const Vec3 half = HalfSize(s) + kBoundsSlack;
        return WorldBox{s.center - half, s.center + half};
      },
      shape);
}

bool Touch(const WorldBox& a, const WorldBox& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
  return std::visit([](const auto& sa, const auto& sb) { return Overlaps(sa, sb); }, a, b);
}

// Gives the distance along the ray, 0 when it starts inside the shape. The direction must be of
// unit length, as the geometry tests assert.
std::optional<float> RayHit(const Ray& ray, const ColliderShape& shape) {
  return std::visit([&](const auto& s) { return RayHit(ray, s); }, shape);
}

}  // namespace eng
