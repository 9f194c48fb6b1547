#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/assert.h"

namespace eng {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Slack so that shapes touching exactly still overlap after rounding.
constexpr float kContactSlack = 1e-5f;
// Keeps near-parallel box edges from producing a false separating axis.
constexpr float kParallelSlack = 1e-6f;

// The stretch of a ray, in distances along it, that lies inside a shape.
struct Span {
  float enter;
  float exit;
};

constexpr Span kWholeLine{-kInfinity, kInfinity};

Span Intersect(Span a, Span b) { return {std::max(a.enter, b.enter), std::min(a.exit, b.exit)}; }

std::optional<float> FirstEntry(std::optional<Span> span) {
  if (!span) return std::nullopt;
  const float enter = std::max(span->enter, 0.0f);
  if (span->exit < enter) return std::nullopt;
  return enter;
}

// Where origin + t * dir lies between low and high on one axis.
std::optional<Span> SlabSpan(float origin, float dir, float low, float high) {
  if (dir == 0.0f) {
    if (origin < low || origin > high) return std::nullopt;
    return kWholeLine;
  }
  const float t0 = (low - origin) / dir;
  const float t1 = (high - origin) / dir;
  return Span{std::min(t0, t1), std::max(t0, t1)};
}

// Where |offset + t * dir| <= radius, offset being measured from the centre.
template <typename V>
std::optional<Span> RoundSpan(V offset, V dir, float radius) {
  const float a = glm::dot(dir, dir);
  const float b = glm::dot(offset, dir);
  const float c = glm::dot(offset, offset) - radius * radius;
  if (a == 0.0f) {
    if (c > 0.0f) return std::nullopt;
    return kWholeLine;
  }
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return std::nullopt;
  const float root = std::sqrt(discriminant);
  return Span{(-b - root) / a, (-b + root) / a};
}

std::optional<Span> Intersect(std::optional<Span> a, std::optional<Span> b) {
  if (!a || !b) return std::nullopt;
  return Intersect(*a, *b);
}

void AssertUnitDirection(const Ray& ray) { ENG_ASSERT(std::abs(glm::dot(ray.dir, ray.dir) - 1.0f) < 1e-3f); }

Vec2 Xz(Vec3 v) { return {v.x, v.z}; }

bool WithinDistance(float distanceSquared, float reach) {
  const float slackReach = reach + kContactSlack;
  return distanceSquared <= slackReach * slackReach;
}

bool RangesTouch(float centerA, float halfA, float centerB, float halfB) {
  return std::abs(centerA - centerB) <= halfA + halfB + kContactSlack;
}

// The point of the box nearest to a world point.
Vec3 ClosestPoint(const Obb& box, Vec3 point) {
  const Quat rotation = glm::normalize(box.rotation);
  const Vec3 local = glm::inverse(rotation) * (point - box.center);
  return box.center + rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

// The box's axes as a rotation matrix: column i is local axis i.
glm::mat3 Axes(const Obb& box) { return glm::mat3_cast(glm::normalize(box.rotation)); }

// Separating axis test; axes are those of either box and the crosses of
// one box's edges with the other's.
bool BoxesOverlap(const Obb& a, const Obb& b) {
  const glm::mat3 axesA = Axes(a);
  const glm::mat3 axesB = Axes(b);
  // r[i][j]: A's axis i against B's axis j; t: B's centre in A's frame.
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(axesA[i], axesB[j]);
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  }
  const Vec3 offset = b.center - a.center;
  const Vec3 t{glm::dot(offset, axesA[0]), glm::dot(offset, axesA[1]), glm::dot(offset, axesA[2])};
  const Vec3& ea = a.halfExtents;
  const Vec3& eb = b.halfExtents;
  const auto separated = [](float distance, float reach) { return std::abs(distance) > reach + kContactSlack; };

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (separated(t[i], ea[i] + rb)) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (separated(distance, ra + eb[j])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (separated(distance, ra + rb)) return false;
    }
  }
  return true;
}

bool TurnsOnlyAboutY(const Obb& box) { return std::abs(Axes(box)[1].y) >= 1.0f - 1e-5f; }

// Both shapes are vertical prisms here: they meet when their heights
// overlap and their horizontal cross-sections do.
bool UprightBoxOverlaps(const VCylinder& cylinder, const Obb& box) {
  if (!RangesTouch(cylinder.center.y, cylinder.halfHeight, box.center.y, box.halfExtents.y)) return false;
  const glm::mat3 axes = Axes(box);
  const Vec2 alongX = glm::normalize(Xz(axes[0]));
  const Vec2 alongZ = glm::normalize(Xz(axes[2]));
  const Vec2 offset = Xz(cylinder.center) - Xz(box.center);
  const Vec2 nearest = alongX * std::clamp(glm::dot(offset, alongX), -box.halfExtents.x, box.halfExtents.x) +
                       alongZ * std::clamp(glm::dot(offset, alongZ), -box.halfExtents.z, box.halfExtents.z);
  const Vec2 gap = offset - nearest;
  return WithinDistance(glm::dot(gap, gap), cylinder.radius);
}

}  // namespace

std::optional<float> RayHit(const Ray& ray, const Obb& box) {
  AssertUnitDirection(ray);
  const Quat toLocal = glm::inverse(glm::normalize(box.rotation));
  const Vec3 origin = toLocal * (ray.origin - box.center);
  const Vec3 dir = toLocal * ray.dir;
  std::optional<Span> span = kWholeLine;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = box.halfExtents[axis];
    span = Intersect(span, SlabSpan(origin[axis], dir[axis], -half, half));
  }
  return FirstEntry(span);
}

std::optional<float> RayHit(const Ray& ray, const Sphere& sphere) {
  AssertUnitDirection(ray);
  return FirstEntry(RoundSpan(ray.origin - sphere.center, ray.dir, sphere.radius));
}

std::optional<float> RayHit(const Ray& ray, const VCylinder& cylinder) {
  AssertUnitDirection(ray);
  const float bottom = cylinder.center.y - cylinder.halfHeight;
  const float top = cylinder.center.y + cylinder.halfHeight;
  const std::optional<Span> height = SlabSpan(ray.origin.y, ray.dir.y, bottom, top);
  const std::optional<Span> round = RoundSpan(Xz(ray.origin - cylinder.center), Xz(ray.dir), cylinder.radius);
  return FirstEntry(Intersect(height, round));
}

bool Overlaps(const Obb& a, const Obb& b) { return BoxesOverlap(a, b); }

bool Overlaps(const Sphere& a, const Sphere& b) {
  const Vec3 gap = a.center - b.center;
  return WithinDistance(glm::dot(gap, gap), a.radius + b.radius);
}

bool Overlaps(const VCylinder& a, const VCylinder& b) {
  if (!RangesTouch(a.center.y, a.halfHeight, b.center.y, b.halfHeight)) return false;
  const Vec2 gap = Xz(a.center) - Xz(b.center);
  return WithinDistance(glm::dot(gap, gap), a.radius + b.radius);
}

bool Overlaps(const Sphere& sphere, const Obb& box) {
  const Vec3 gap = sphere.center - ClosestPoint(box, sphere.center);
  return WithinDistance(glm::dot(gap, gap), sphere.radius);
}

bool Overlaps(const VCylinder& cylinder, const Sphere& sphere) {
  // The cylinder's nearest point: height clamped to its ends, horizontal
  // offset clamped to its rim.
  const Vec3 offset = sphere.center - cylinder.center;
  Vec2 across = Xz(offset);
  const float acrossLength = glm::length(across);
  if (acrossLength > cylinder.radius) across *= cylinder.radius / acrossLength;
  const float up = std::clamp(offset.y, -cylinder.halfHeight, cylinder.halfHeight);
  const Vec3 gap = offset - Vec3(across.x, up, across.y);
  return WithinDistance(glm::dot(gap, gap), sphere.radius);
}

bool Overlaps(const VCylinder& cylinder, const Obb& box) {
  if (TurnsOnlyAboutY(box)) return UprightBoxOverlaps(cylinder, box);
  const Obb bounds{cylinder.center, {cylinder.radius, cylinder.halfHeight, cylinder.radius}, Quat(1.0f, 0.0f, 0.0f, 0.0f)};
  return BoxesOverlap(bounds, box);
}

}  // namespace eng
