/*
 * Maps between world space, screen pixels and OpenGL matrices, using nothing but the CameraParams
 * passed in. The point functions work in camera-local space, scaling by half the view's size at
 * the point's distance instead of going through the matrices. ScreenToWorldPoint takes the steps
 * of WorldToScreenPoint in reverse, and ScreenPointToRay builds on it.
 */
#include "engine/camera/projection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {

constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

float Aspect(const CameraParams& camera) {
  // A zero-sized screen (a minimised window) would divide by zero.
  if (camera.screenSize.x <= 0.0f || camera.screenSize.y <= 0.0f) return 1.0f;
  return camera.screenSize.x / camera.screenSize.y;
}

// Half the view's height at a distance in front of the camera.
float HalfHeightAt(const CameraParams& camera, float depth) {
  if (camera.orthographic) return camera.orthographicSize;
  // With a 60 degree view and depth 10 this is 10 * tan(30 degrees), about 5.77 units; it is 0 in
  // the camera's plane.
  return depth * std::tan(glm::radians(camera.fieldOfViewDeg) * 0.5f);
}

// The matrix conversion expects a unit quaternion; one that has drifted from unit length would
// distort the view.
Quat Orientation(const CameraParams& camera) { return glm::normalize(camera.rotation); }

Vec3 Forward(const CameraParams& camera) { return Orientation(camera) * kForward; }

}  // namespace

Mat4 ViewMatrix(const CameraParams& camera) {
  const glm::mat3 toLocal = glm::mat3_cast(glm::inverse(Orientation(camera)));
  Mat4 view{toLocal};
  // The translation is the negated position turned into camera axes, so that the camera's own
  // position lands on the origin.
  view[3] = Vec4(-(toLocal * camera.position), 1.0f);
  // Camera-local +z forward becomes the eye's -z.
  const Mat4 flipZ = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  return flipZ * view;
}

Mat4 ProjectionMatrix(const CameraParams& camera) {
  const float aspect = Aspect(camera);
  if (camera.orthographic) {
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * aspect;
    return glm::orthoRH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, camera.nearClip, camera.farClip);
  }
  return glm::perspectiveRH_NO(glm::radians(camera.fieldOfViewDeg), aspect, camera.nearClip, camera.farClip);
}

Vec3 WorldToScreenPoint(const CameraParams& camera, Vec3 world) {
  const Vec3 local = glm::inverse(Orientation(camera)) * (world - camera.position);
  const float halfHeight = HalfHeightAt(camera, local.z);
  const float halfWidth = halfHeight * Aspect(camera);
  // Points in the camera's plane have no perspective image; keep them at
  // the centre rather than at infinity.
  const Vec2 ndc = halfHeight == 0.0f ? Vec2(0.0f) : Vec2(local.x / halfWidth, local.y / halfHeight);
  // Shifts -1..1 to 0..size: on a screen 1080 wide, ndc.x 0 lands on pixel 540 and 0.5 on 810.
  const Vec2 pixels = (ndc + 1.0f) * 0.5f * camera.screenSize;
  return {pixels, local.z};
}

Vec3 ScreenToWorldPoint(const CameraParams& camera, Vec3 screen) {
  // At least one pixel each way, so that a zero-sized screen does not divide by zero.
  const Vec2 size = glm::max(camera.screenSize, Vec2(1.0f));
  const Vec2 ndc = Vec2(screen) / size * 2.0f - 1.0f;
  const float halfHeight = HalfHeightAt(camera, screen.z);
  const Vec3 local{ndc.x * halfHeight * Aspect(camera), ndc.y * halfHeight, screen.z};
  return camera.position + Orientation(camera) * local;
}

Ray ScreenPointToRay(const CameraParams& camera, Vec2 screen) {
  if (camera.orthographic) {
    return {ScreenToWorldPoint(camera, Vec3(screen, camera.nearClip)), Forward(camera)};
  }
  // Distance 1 is as good as another: in perspective, a pixel's points at every positive distance
  // lie on one line from the camera.
  const Vec3 throughPoint = ScreenToWorldPoint(camera, Vec3(screen, 1.0f));
  return {camera.position, glm::normalize(throughPoint - camera.position)};
}

}  // namespace eng
