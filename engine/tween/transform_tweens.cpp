/*
 * Turns each move, scale or jump call into a launched tween on one Vec3 property of a transform.
 * The public functions only choose a Channel and, where needed, an axis; Whole, OneAxis and
 * MakeJump build the tween and tie it to the transform. The lambdas hold a bare Transform pointer
 * and rely on TweenCore to end the tween when the owning object goes.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/assert.h"
#include "engine/scene/game_object.h"
#include "engine/tween/property_tween.h"

namespace eng::tween {
namespace {

// One Vec3 property of a transform, read and written through its accessors.
struct Channel {
  // Member function pointers let the same builders serve world position, local position and local
  // scale.
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};
constexpr Channel kWorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

constexpr int kX = 0, kY = 1, kZ = 2;

Tween Whole(Transform* target, Channel channel, Vec3 to, double duration) {
  ENG_ASSERT(target);
  return detail::LaunchTween(std::make_shared<detail::ValueTween<Vec3>>(
                                 [target, channel] { return (target->*channel.get)(); },
                                 [target, channel](Vec3 value) { (target->*channel.set)(value); }, to, duration),
                             target);
}

Tween OneAxis(Transform* target, Channel channel, int axis, float to, double duration) {
  ENG_ASSERT(target);
  return detail::LaunchTween(
      std::make_shared<detail::ValueTween<float>>([target, channel, axis] { return (target->*channel.get)()[axis]; },
                                                  [target, channel, axis](float value) {
                                                    // Read afresh on every write and changed in one
                                                    // component only, so MoveX and MoveY can run on one
                                                    // transform together and other code may move the
                                                    // remaining axes meanwhile.
                                                    Vec3 whole = (target->*channel.get)();
                                                    whole[axis] = value;
                                                    (target->*channel.set)(whole);
                                                  },
                                                  to, duration),
      target);
}

// The straight eased path plus the hops' height.
class JumpTween final : public detail::ValueTween<Vec3> {
 public:
  JumpTween(Transform* target, Channel channel, Vec3 to, float jumpPower, int numJumps, double duration)
      : ValueTween([target, channel] { return (target->*channel.get)(); },
                   [target, channel](Vec3 value) { (target->*channel.set)(value); }, to, duration),
        jumpPower_(jumpPower),
        numJumps_(std::max(1, numJumps)) {}

 protected:
  // The height is added after the mix, so it never feeds into the path. The last step goes through
  // ValueTween::ApplyEnd instead and writes the target with no hop on it.
  void Apply(float eased) override {
    Vec3 position = detail::Mix(from_, to_, eased);
    position.y += HopHeight(eased);
    set_(position);
  }

 private:
  // The parabola is 0 at both ends of a hop and jumpPower half-way. With two jumps, eased 0.25
  // gives hops 0.5 and full height; eased 0.5 gives hops 1, within 0, back on the path. Hops
  // follow the eased value, not time, so under OutQuad the first of two takes about 29% of the
  // duration.
  float HopHeight(float eased) const {
    // Clamped so that a back curve's overshoot adds no part of another hop: eased 1.1 with two
    // jumps still gives 2, height 0.
    const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(numJumps_);
    const float within = hops - std::floor(hops);
    return 4.0f * jumpPower_ * within * (1.0f - within);
  }

  float jumpPower_;
  // At least 1: a count of 0 would flatten the arc into a plain move.
  int numJumps_;
};

Tween MakeJump(Transform* target, Channel channel, Vec3 to, float jumpPower, int numJumps, double duration) {
  ENG_ASSERT(target);
  return detail::LaunchTween(std::make_shared<JumpTween>(target, channel, to, jumpPower, numJumps, duration), target);
}

}  // namespace

Tween Move(Transform* target, Vec3 to, double duration) { return Whole(target, kWorldPosition, to, duration); }
Tween MoveX(Transform* target, float to, double duration) { return OneAxis(target, kWorldPosition, kX, to, duration); }
Tween MoveY(Transform* target, float to, double duration) { return OneAxis(target, kWorldPosition, kY, to, duration); }
Tween MoveZ(Transform* target, float to, double duration) { return OneAxis(target, kWorldPosition, kZ, to, duration); }

Tween LocalMove(Transform* target, Vec3 to, double duration) { return Whole(target, kLocalPosition, to, duration); }
Tween LocalMoveX(Transform* target, float to, double duration) {
  return OneAxis(target, kLocalPosition, kX, to, duration);
}
Tween LocalMoveY(Transform* target, float to, double duration) {
  return OneAxis(target, kLocalPosition, kY, to, duration);
}
Tween LocalMoveZ(Transform* target, float to, double duration) {
  return OneAxis(target, kLocalPosition, kZ, to, duration);
}

Tween Jump(Transform* target, Vec3 to, float jumpPower, int numJumps, double duration) {
  return MakeJump(target, kWorldPosition, to, jumpPower, numJumps, duration);
}
// Here the hop rises along the parent's y axis, since it is added to the local position.
Tween LocalJump(Transform* target, Vec3 to, float jumpPower, int numJumps, double duration) {
  return MakeJump(target, kLocalPosition, to, jumpPower, numJumps, duration);
}

Tween Scale(Transform* target, Vec3 to, double duration) { return Whole(target, kLocalScale, to, duration); }
Tween Scale(Transform* target, float uniform, double duration) {
  return Whole(target, kLocalScale, Vec3(uniform), duration);
}
Tween ScaleX(Transform* target, float to, double duration) { return OneAxis(target, kLocalScale, kX, to, duration); }
Tween ScaleY(Transform* target, float to, double duration) { return OneAxis(target, kLocalScale, kY, to, duration); }
Tween ScaleZ(Transform* target, float to, double duration) { return OneAxis(target, kLocalScale, kZ, to, duration); }

}  // namespace eng::tween
