/*
 * Maintains the parent and child links and converts between local and world space. Only local
 * values are stored; world values are worked out on each read by recursing up to the root, so
 * moving a parent needs no update of its children. SetParent depends on this: it reads world
 * values, relinks, writes local values back, then tells the owner.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/scene/game_object.h"

namespace eng {

Transform::~Transform() {
  Detach();
  // Orphaned children become roots without OnParentChanged being called, and their local values
  // now act as world values.
  for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  ENG_ASSERT(parent != this);
  // A cycle would make the recursive world reads and the IsChildOf walk endless.
  ENG_ASSERT(!parent || !parent->IsChildOf(this));
  if (parent == parent_) return;
  // Read before Detach, because these results depend on the old parent.
  const Vec3 worldPos = Position();
  const Quat worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1);
    // World scale 6 under a parent of scale 2 gives local 3; a parent scale of 0 gives 0 instead
    // of a division by zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  // Comes last because the owner reads the new parent to choose its scene and active state.
  if (owner_) owner_->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  ENG_ASSERT(index >= 0 && index < ChildCount());
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_)
    if (child->owner_ && child->owner_->name == childName) return child;
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  // Roots have no sibling list, so the scene's object order stands in for one.
  if (!parent_) return owner_ ? owner_->RootIndex() : 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal: with three siblings two remain, so a huge index becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  // Re-derived here, whereas SetLocalEulerAngles keeps the angles exactly as given.
  localEuler_ = QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(Vec3 euler) {
  localEuler_ = euler;
  localRotation_ = EulerToQuat(euler);
}

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 position) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quat rotation) {
  // Solves parent * local = world for local, the reverse of Rotation().
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// Multiplies per axis and ignores rotation, so a rotated child under a non-uniform parent gets an
// approximation.
Vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Mat4 Transform::LocalToWorldMatrix() const {
  const Mat4 local = TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(LocalToWorldMatrix() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocalMatrix() * Vec4(world, 1)); }
// Applies rotation alone, so neither position nor scale changes a direction.
Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 Transform::InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

void Transform::Rotate(Vec3 euler, Space space) {
  const Quat delta = EulerToQuat(euler);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * Rotation());
  }
}

}  // namespace eng
