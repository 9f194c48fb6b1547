#pragma once
// Camera maths for the left-handed world: the camera looks along its local
// +z with y up. Screen pixels start bottom-left, x right, y up.
#include "engine/core/math.h"
#include "engine/physics/geometry.h"

namespace eng {

struct CameraParams {
  bool orthographic = false;
  float fieldOfViewDeg = 60.0f;  // vertical
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec2 screenSize{1080.0f, 1920.0f};  // pixels
};

// World to an OpenGL eye space (x right, y up, looking down -z): the
// camera's local z is negated here, so the view carries the handedness
// flip and triangle winding appears mirrored to the renderer.
Mat4 ViewMatrix(const CameraParams& camera);
// OpenGL clip space: z in [-1, 1] from the near to the far plane.
Mat4 ProjectionMatrix(const CameraParams& camera);

// x, y in pixels; z is the distance in front of the camera along its
// forward axis, in world units.
Vec3 WorldToScreenPoint(const CameraParams& camera, Vec3 world);
// screen.z is the distance in front of the camera, as above.
Vec3 ScreenToWorldPoint(const CameraParams& camera, Vec3 screen);
// Perspective: from the camera's position. Orthographic: from the near
// plane, along the camera's forward axis.
Ray ScreenPointToRay(const CameraParams& camera, Vec2 screen);

}  // namespace eng
