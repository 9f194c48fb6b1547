#include "engine/physics/physics_world.h"

namespace eng {
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::UpdateTriggers() {}
}  // namespace eng
