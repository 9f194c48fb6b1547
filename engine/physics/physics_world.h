#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/geometry.h"
#include "engine/physics/trigger_contacts.h"

namespace eng {

class Collider;
class GameObject;

// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  std::string tag;  // the object's tag
  Vec3 point{0.0f};
  float distance = 0.0f;  // 0 when the ray starts inside the collider
};

// Colliders, triggers and ray casts. Trigger enter and exit are found and
// delivered once per frame, after LateUpdate.
//
// Taking part: colliders enabled on active objects, on a layer in the
// query's mask (bit 1 << GameObject::layer). Objects waiting for their
// end-of-frame destruction take no part.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The nearest hit within maxDistance; `out` may be null. The ray's
  // direction need not be unit length but must not be zero.
  bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit* out,
               QueryTriggers triggers = QueryTriggers::Ignore) const;
  // Every hit within maxDistance, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                     QueryTriggers triggers = QueryTriggers::Ignore) const;

  // Finds the trigger pairs that began or ended since the last call and
  // sends OnTriggerEnter / OnTriggerExit to every component of both
  // objects, exits first, in collider registration order. A pair ends when
  // the shapes part or either collider is disabled, deactivated or
  // destroyed; a destroyed object is not told. A collider destroyed after
  // this pass (from a trigger handler, a scene unload) ends its pairs as it
  // is destroyed, so survivors never hold a freed `other`.
  void UpdateTriggers();

  // Called by Collider as it is enabled, disabled and destroyed.
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void OnColliderDestroyed(Collider* collider);

  size_t ColliderCount() const { return colliders_.size(); }

 private:
  // Registered colliders not waiting for destruction, in registration order.
  std::vector<Collider*> Participants() const;
  std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                               bool nearestOnly) const;

  std::vector<Collider*> colliders_;  // registration order
  TriggerContacts contacts_;
};

// Ray casts on the current engine's physics world, for game code.
class Physics {
 public:
  static bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit* out,
                      QueryTriggers triggers = QueryTriggers::Ignore);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace eng
