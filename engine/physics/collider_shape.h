#pragma once
// A collider's shape in world space, and the queries the physics world asks
// of it whatever its kind.
#include <optional>
#include <variant>

#include "engine/physics/geometry.h"

namespace eng {

using ColliderShape = std::variant<Obb, Sphere, VCylinder>;

// World-axis box around a shape, for a cheap first rejection.
struct WorldBox {
  Vec3 min{0};
  Vec3 max{0};
};

WorldBox BoundsOf(const ColliderShape& shape);
bool Touch(const WorldBox& a, const WorldBox& b);

bool Overlaps(const ColliderShape& a, const ColliderShape& b);
std::optional<float> RayHit(const Ray& ray, const ColliderShape& shape);

}  // namespace eng
