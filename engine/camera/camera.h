#pragma once
// A camera on a scene object: it looks along the object's forward (+z) from
// the object's world position, turned by its world rotation (scale plays no
// part), onto the engine's screen.
#include "engine/camera/projection.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace eng {

inline constexpr const char* kMainCameraTag = "MainCamera";

class Camera final : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  float depth = 0.0f;  // cameras draw in increasing depth

  // The first enabled camera (in creation order) on an active object
  // tagged "MainCamera"; null when there is none.
  static Camera* Main();

  // The projection inputs for this frame: the object's world pose and the
  // engine's screen size.
  CameraParams Params() const;

  // Screen pixels from the bottom left; z is the distance in front of the
  // camera in world units.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
};

}  // namespace eng
