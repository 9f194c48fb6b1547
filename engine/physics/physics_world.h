#pragma once

namespace eng {

// Colliders, triggers and ray casts. Trigger enter and exit are found and
// delivered once per frame, after LateUpdate.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  void UpdateTriggers();
};

}  // namespace eng
