#include "engine/tween/rotation_tweens.h"

#include <memory>

#include "engine/core/assert.h"
#include "engine/scene/game_object.h"
#include "engine/tween/property_tween.h"

namespace eng::tween {
namespace {

// Interpolates the Euler angles along the path the mode picks, then lands
// on the target as written (which may differ from the path's end by whole
// turns: the same orientation).
class EulerTween final : public detail::ValueTween<Vec3> {
 public:
  EulerTween(Getter get, Setter set, Vec3 to, double duration, RotateMode mode)
      : ValueTween(std::move(get), std::move(set), to, duration), mode_(mode) {}

 protected:
  void Begin() override {
    ValueTween::Begin();
    pathEnd_ = mode_ == RotateMode::Literal
                   ? to_
                   : from_ + Vec3(DeltaAngle(from_.x, to_.x), DeltaAngle(from_.y, to_.y), DeltaAngle(from_.z, to_.z));
  }
  void Apply(float eased) override { set_(detail::Mix(from_, pathEnd_, eased)); }

 private:
  RotateMode mode_;
  Vec3 pathEnd_{0};
};

// Turns by the change of the eased angle each step, so it adds to other
// rotations of the same transform instead of overwriting them.
class AxisTurnTween final : public detail::PropertyTween {
 public:
  AxisTurnTween(Transform* target, Vec3 axis, float degrees, double duration)
      : PropertyTween(duration), target_(target), axis_(axis), degrees_(degrees) {}

 protected:
  void Begin() override { turned_ = 0; }
  void Apply(float eased) override { TurnTo(degrees_ * eased); }
  void ApplyEnd() override { TurnTo(degrees_); }

 private:
  void TurnTo(float angle) {
    target_->SetLocalRotation(target_->LocalRotation() * AngleAxis(angle - turned_, axis_));
    turned_ = angle;
  }

  Transform* target_;
  Vec3 axis_;
  float degrees_;
  float turned_ = 0;
};

}  // namespace

Tween Rotate(Transform* target, Vec3 to, double duration, RotateMode mode) {
  ENG_ASSERT(target);
  return detail::LaunchTween(
      std::make_shared<EulerTween>([target] { return target->EulerAngles(); },
                                   [target](Vec3 euler) { target->SetEulerAngles(euler); }, to, duration, mode),
      target);
}

Tween LocalRotate(Transform* target, Vec3 to, double duration, RotateMode mode) {
  ENG_ASSERT(target);
  return detail::LaunchTween(
      std::make_shared<EulerTween>([target] { return target->LocalEulerAngles(); },
                                   [target](Vec3 euler) { target->SetLocalEulerAngles(euler); }, to, duration, mode),
      target);
}

Tween RotateBy(Transform* target, Vec3 localAxis, float degrees, double duration) {
  ENG_ASSERT(target);
  ENG_ASSERT(glm::length(localAxis) > kEpsilon);
  return detail::LaunchTween(std::make_shared<AxisTurnTween>(target, localAxis, degrees, duration), target);
}

}  // namespace eng::tween
