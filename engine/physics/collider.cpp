/*
 * Ties colliders to the physics world's register as they are enabled and disabled, and builds
 * their world shapes from the transform. Shapes are computed afresh on each call, so they follow
 * the object without being told of changes.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/physics/physics_world.h"

namespace eng {

Collider::~Collider() {
  // Normally OnDisable has already left the world; this covers an object
  // torn down without the engine's destruction path.
  if (world_) world_->Unregister(this);
}

void Collider::OnEnable() { Engine::Current().Physics().Register(this); }

void Collider::OnDisable() {
  if (world_) world_->Unregister(this);
}

void Collider::OnDestroy() {
  // The engine may already be gone during teardown, hence the lookup that can return null.
  if (Engine* engine = Engine::CurrentOrNull()) engine->Physics().OnColliderDestroyed(this);
}

Vec3 Collider::WorldCenter() const { return transform()->TransformPoint(center); }

ColliderShape BoxCollider::WorldShape() const {
  // The absolute value keeps half extents positive under a mirroring scale: size 2 at scale -3
  // gives 3.
  const Vec3 half = glm::abs(size * transform()->LossyScale()) * 0.5f;
  return Obb{WorldCenter(), half, transform()->Rotation()};
}

ColliderShape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(transform()->LossyScale());
  // A sphere cannot stretch, so scale (1, 2, 3) turns radius 0.5 into 1.5.
  const float largest = std::max({scale.x, scale.y, scale.z});
  return Sphere{WorldCenter(), std::abs(radius) * largest};
}

ColliderShape CylinderCollider::WorldShape() const {
  const Vec3 scale = glm::abs(transform()->LossyScale());
  return VCylinder{WorldCenter(), std::abs(radius) * std::max(scale.x, scale.z), std::abs(height) * scale.y * 0.5f};
}

}  // namespace eng
