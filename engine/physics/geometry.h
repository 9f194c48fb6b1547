#pragma once
// Shape queries in world space for the physics module. Touching shapes
// count as overlapping.
#include <optional>

#include "engine/core/math.h"

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 dir;  // unit length
};

struct Obb {
  Vec3 center;
  Vec3 halfExtents;
  Quat rotation;
};

struct Sphere {
  Vec3 center;
  float radius;
};

// A solid cylinder standing on world y.
struct VCylinder {
  Vec3 center;
  float radius;
  float halfHeight;
};

// Distance along the ray to where it first enters the shape; 0 when the
// ray starts inside.
std::optional<float> RayHit(const Ray& ray, const Obb& box);
std::optional<float> RayHit(const Ray& ray, const Sphere& sphere);
std::optional<float> RayHit(const Ray& ray, const VCylinder& cylinder);

bool Overlaps(const Obb& a, const Obb& b);
bool Overlaps(const Sphere& a, const Sphere& b);
bool Overlaps(const VCylinder& a, const VCylinder& b);
bool Overlaps(const Sphere& sphere, const Obb& box);
bool Overlaps(const VCylinder& cylinder, const Sphere& sphere);
// Exact when the box turns only about y (it is then a vertical prism, like
// the cylinder). A box tilted any other way is tested against the
// cylinder's bounding box instead, which may report overlaps near the
// cylinder's rim that are not there but never misses a real one.
bool Overlaps(const VCylinder& cylinder, const Obb& box);

inline bool Overlaps(const Obb& box, const Sphere& sphere) { return Overlaps(sphere, box); }
inline bool Overlaps(const Sphere& sphere, const VCylinder& cylinder) { return Overlaps(cylinder, sphere); }
inline bool Overlaps(const Obb& box, const VCylinder& cylinder) { return Overlaps(cylinder, box); }

}  // namespace eng
