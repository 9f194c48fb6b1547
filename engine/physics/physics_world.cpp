/*
 * Answers ray queries by testing the registered colliders one after another, with no spatial
 * index, and hands the same filtered list to the trigger pass. Raycast and RaycastAll share Cast,
 * which filters, intersects and sorts. The collider's world_ pointer and its entry in colliders_
 * must change together, so both are set in Register and cleared in Unregister. The world holds
 * plain pointers and never deletes a collider.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/core/assert.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {

// A layer outside 0 to 31 matches no mask, not even kAllLayers, because shifting a 32-bit value
// that far is undefined. Layer 3 tests bit value 8.
bool OnLayer(const GameObject* object, uint32_t layerMask) {
  if (object->layer < 0 || object->layer > 31) return false;
  return (layerMask & (1u << object->layer)) != 0;
}

// RayHit expects a unit direction. Scaling (0, 0, 2) to (0, 0, 1) makes the distance a world
// length that can be compared with maxDistance.
Ray Normalized(const Ray& ray) {
  const float length = glm::length(ray.dir);
  ENG_ASSERT(length > 0.0f);
  return {ray.origin, ray.dir / length};
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
  // Colliders may outlive the world, and must not keep a pointer to it.
  for (Collider* c : colliders_) c->world_ = nullptr;
}

void PhysicsWorld::Register(Collider* collider) {
  if (collider->world_ == this) return;
  // Leaves the old world first, so a collider is never in two lists. Unregister clears world_,
  // hence the assignment comes after it.
  if (collider->world_) collider->world_->Unregister(collider);
  collider->world_ = this;
  colliders_.push_back(collider);
}

void PhysicsWorld::Unregister(Collider* collider) {
  if (collider->world_ != this) return;
  collider->world_ = nullptr;
  // Keeps the order of the rest, which ties and trigger messages rely on. Open contacts stay until
  // the next UpdateTriggers finds the collider absent.
  std::erase(colliders_, collider);
}

void PhysicsWorld::OnColliderDestroyed(Collider* collider) {
  // Comes before the exit messages, so a handler that casts a ray can't hit the dying collider.
  Unregister(collider);
  // At shutdown nobody is left to care, and handlers would run mid teardown.
  if (Engine* engine = Engine::CurrentOrNull(); engine && engine->IsQuitting()) return;
  contacts_.EndPairsOf(collider);
}

std::vector<Collider*> PhysicsWorld::Participants() const {
  std::vector<Collider*> out;
  out.reserve(colliders_.size());
  for (Collider* c : colliders_)
    if (!c->gameObject()->PendingDestroy()) out.push_back(c);
  return out;
}

void PhysicsWorld::UpdateTriggers() { contacts_.Update(Participants()); }

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                           QueryTriggers triggers, bool nearestOnly) const {
  const Ray unit = Normalized(ray);
  std::vector<RaycastHit> hits;
  for (Collider* c : Participants()) {
    if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
    GameObject* object = c->gameObject();
    if (!OnLayer(object, layerMask)) continue;
    const std::optional<float> distance = RayHit(unit, c->WorldShape());
    if (!distance || *distance > maxDistance) continue;
    // With <= the earlier registered collider wins a tie: for distances 5, 3, 3 the first 3
    // replaces the 5 and the second is skipped.
    if (nearestOnly && !hits.empty() && hits.front().distance <= *distance) continue;
    RaycastHit hit{c, object, object->tag, unit.origin + unit.dir * *distance, *distance};
    if (nearestOnly)
      hits.assign(1, std::move(hit));
    else
      hits.push_back(std::move(hit));
  }
  // Stable: equal distances keep registration order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit* out,
                           QueryTriggers triggers) const {
  std::vector<RaycastHit> hits = Cast(ray, maxDistance, layerMask, triggers, true);
  // On a miss `out` keeps whatever the caller had in it.
  if (hits.empty()) return false;
  if (out) *out = std::move(hits.front());
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) const {
  return Cast(ray, maxDistance, layerMask, triggers, false);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit* out,
                      QueryTriggers triggers) {
  return Engine::Current().Physics().Raycast(ray, maxDistance, layerMask, out, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
  return Engine::Current().Physics().RaycastAll(ray, maxDistance, layerMask, triggers);
}

}  // namespace eng
