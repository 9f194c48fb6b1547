#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace eng {

class Transform;

// How a rotation tween gets from the start's Euler angles to the target's.
enum class RotateMode {
  // Each axis turns the shorter way (at most 180 degrees).
  ShortestWay,
  // Each axis turns by the literal difference, so 0 -> 720 spins twice.
  Literal,
};

namespace tween {

// To Euler angles, world or local. The start is read at the first step;
// the last step writes exactly `to`. Ends silently if the object goes.
Tween Rotate(Transform* target, Vec3 to, double duration, RotateMode mode = RotateMode::ShortestWay);
Tween LocalRotate(Transform* target, Vec3 to, double duration, RotateMode mode = RotateMode::ShortestWay);

// Adds a turn of `degrees` about an axis of the transform's own space, on
// top of whatever else turns it meanwhile (a nut spinning as it moves).
Tween RotateBy(Transform* target, Vec3 localAxis, float degrees, double duration);

}  // namespace tween
}  // namespace eng
