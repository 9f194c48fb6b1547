#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace eng {

class Transform;

// Tweens of a transform's position and scale. Each starts from the value the
// transform has at the tween's first step and ends exactly on `to`; it ends
// silently if the transform's object is destroyed.
namespace tween {

// World position.
Tween Move(Transform* target, Vec3 to, double duration);
Tween MoveX(Transform* target, float to, double duration);
Tween MoveY(Transform* target, float to, double duration);
Tween MoveZ(Transform* target, float to, double duration);

// Position relative to the parent.
Tween LocalMove(Transform* target, Vec3 to, double duration);
Tween LocalMoveX(Transform* target, float to, double duration);
Tween LocalMoveY(Transform* target, float to, double duration);
Tween LocalMoveZ(Transform* target, float to, double duration);

// An arc to `to`: x, y and z follow the eased progress from the start to
// `to`, and y rises by a further jumpPower and back down numJumps times on
// the way (each hop a parabola peaking half-way through it).
Tween Jump(Transform* target, Vec3 to, float jumpPower, int numJumps, double duration);
Tween LocalJump(Transform* target, Vec3 to, float jumpPower, int numJumps, double duration);

// Local scale.
Tween Scale(Transform* target, Vec3 to, double duration);
Tween Scale(Transform* target, float uniform, double duration);
Tween ScaleX(Transform* target, float to, double duration);
Tween ScaleY(Transform* target, float to, double duration);
Tween ScaleZ(Transform* target, float to, double duration);

}  // namespace tween
}  // namespace eng
