/*
 * Finds the main camera and gathers a camera's settings, its object's world pose and the screen
 * size into CameraParams, which the functions of projection.h turn into points, rays and matrices.
 * The parameters are rebuilt on each call, so a moved object or resized screen counts at once.
 */
#include "engine/camera/camera.h"

#include "engine/app/engine.h"

namespace eng {

Camera* Camera::Main() {
  Camera* found = nullptr;
  Engine::Current().ForEachComponent([&](Component* c) {
    if (found || c->gameObject()->PendingDestroy() || !c->IsActiveAndEnabled()) return;
    if (c->gameObject()->tag != kMainCameraTag) return;
    // Other components on a tagged object give null here, so the search simply goes on until a
    // Camera turns up.
    found = dynamic_cast<Camera*>(c);
  });
  return found;
}

CameraParams Camera::Params() const {
  const ScreenInfo& screen = Engine::Current().Screen();
  CameraParams params;
  params.orthographic = orthographic;
  params.fieldOfViewDeg = fieldOfView;
  params.orthographicSize = orthographicSize;
  params.nearClip = nearClipPlane;
  params.farClip = farClipPlane;
  params.position = transform()->Position();
  params.rotation = transform()->Rotation();
  params.screenSize = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
  return params;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return eng::WorldToScreenPoint(Params(), world); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return eng::ScreenToWorldPoint(Params(), screen); }
Ray Camera::ScreenPointToRay(Vec2 screen) const { return eng::ScreenPointToRay(Params(), screen); }
Mat4 Camera::ViewMatrix() const { return eng::ViewMatrix(Params()); }
Mat4 Camera::ProjectionMatrix() const { return eng::ProjectionMatrix(Params()); }

}  // namespace eng
