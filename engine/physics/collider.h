#pragma once
// Shapes attached to scene objects for ray casts and triggers. A collider
// takes part while it is enabled on an active object: it joins the current
// engine's physics world on OnEnable and leaves it on OnDisable.
//
// World shapes follow the object's world position, rotation and lossy
// scale; `center` is an offset in the object's local space (so it is
// scaled and turned with the object).
#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace eng {

class PhysicsWorld;

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports objects entering and leaving it and is skipped by
  // ray casts unless they ask for triggers.
  bool isTrigger = false;
  Vec3 center{0.0f};

  virtual ColliderShape WorldShape() const = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  Vec3 WorldCenter() const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // set while registered
};

// Sides scale per axis with the object; turns with it.
class BoxCollider final : public Collider {
 public:
  Vec3 size{1.0f};
  ColliderShape WorldShape() const override;
};

// Radius scales by the largest absolute axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape WorldShape() const override;
};

// Stands on world y whatever the object's rotation (the centre offset still
// turns with it). Radius scales by max(|x|, |z|) of the object's scale,
// height by |y|.
class CylinderCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 1.0f;
  ColliderShape WorldShape() const override;
};

}  // namespace eng
