/*
 * Checks the mapping between world points, screen pixels and rays for perspective and orthographic
 * cameras described by plain CameraParams, with no engine involved. A screen point holds pixels
 * counted from the bottom left in x and y, and the distance along the camera's forward in z. Rules
 * shared by both kinds run through one parameterised fixture, which also holds the matrices to the
 * same mapping. Rules that belong to one kind have tests of their own.
 */
#include "engine/camera/projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vec_near.h"

namespace eng {
namespace {

using test::VecNear;

constexpr Vec2 kScreen{800, 600};
constexpr Vec2 kCentre{400, 300};

// The default pose is turned about two axes and moved off the origin, so a mapping that drops part
// of the pose cannot pass by luck. Tests that work out pixels by hand pass a simpler pose.
CameraParams Camera(bool orthographic, Vec3 eulerDeg = {20, 30, 0}, Vec3 position = {1, 2, 3}) {
  CameraParams camera;
  camera.orthographic = orthographic;
  camera.fieldOfViewDeg = 60;
  camera.orthographicSize = 4;
  camera.nearClip = 0.5f;
  camera.farClip = 100;
  camera.position = position;
  camera.rotation = EulerToQuat(eulerDeg);
  camera.screenSize = kScreen;
  return camera;
}

// A camera looks along its own +z.
Vec3 Forward(const CameraParams& camera) { return camera.rotation * Vec3(0, 0, 1); }

class BothKinds : public ::testing::TestWithParam<bool> {
 protected:
  CameraParams camera = Camera(GetParam());
};

TEST_P(BothKinds, WorldToScreenAndBackRoundTrips) {
  for (const Vec3 world : {Vec3(1, 2, 13), Vec3(-3, 0, 8), Vec3(4, 5, 20), Vec3(2, -1, 6)}) {
    const Vec3 screen = WorldToScreenPoint(camera, world);
    EXPECT_TRUE(VecNear(ScreenToWorldPoint(camera, screen), world, 1e-3f));
  }
}

TEST_P(BothKinds, ScreenCentreLiesOnTheForwardAxis) {
  const Vec3 onAxis = camera.position + Forward(camera) * 7.0f;
  EXPECT_TRUE(VecNear(WorldToScreenPoint(camera, onAxis), {kCentre, 7.0f}, 1e-3f));
  EXPECT_TRUE(VecNear(ScreenToWorldPoint(camera, {kCentre, 7.0f}), onAxis, 1e-4f));
  EXPECT_TRUE(VecNear(ScreenPointToRay(camera, kCentre).dir, Forward(camera)));
}

TEST_P(BothKinds, MatricesAgreeWithTheScreenMapping) {
  // The view matrix is applied first, taking world points into the camera's space before they are
  // projected.
  const Mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera);
  for (const Vec3 world : {Vec3(1, 2, 13), Vec3(-3, 0, 8), Vec3(4, 5, 20)}) {
    const Vec4 clip = viewProjection * Vec4(world, 1);
    // After the division by w, x and y run from -1 to 1 across the screen. Adding 1 and halving
    // gives 0 to 1, so a clip x of 0 becomes pixel 400.
    const Vec2 pixels = (Vec2(clip) / clip.w + 1.0f) * 0.5f * kScreen;
    const Vec3 screen = WorldToScreenPoint(camera, world);
    EXPECT_NEAR(pixels.x, screen.x, 1e-2f);
    EXPECT_NEAR(pixels.y, screen.y, 1e-2f);
  }
  // OpenGL depth: -1 on the near plane, +1 on the far one.
  const auto depthOf = [&](float distance) {
    const Vec4 clip = viewProjection * Vec4(camera.position + Forward(camera) * distance, 1);
    return clip.z / clip.w;
  };
  EXPECT_NEAR(depthOf(camera.nearClip), -1.0f, 1e-4f);
  EXPECT_NEAR(depthOf(camera.farClip), 1.0f, 1e-3f);
}

// A mapping mirrored in both directions would still round-trip, so the sides are checked by
// themselves.
TEST_P(BothKinds, PointsRightOfAndAboveTheCameraLandRightOfAndAboveCentre) {
  // Turned to face world +x, the camera's right is world -z.
  const CameraParams turned = Camera(GetParam(), {0, 90, 0}, {0, 0, 0});
  const Vec3 right = WorldToScreenPoint(turned, {5, 0, -1});
  EXPECT_GT(right.x, kCentre.x);
  EXPECT_NEAR(right.y, kCentre.y, 1e-3f);
  const Vec3 above = WorldToScreenPoint(turned, {5, 1, 0});
  EXPECT_NEAR(above.x, kCentre.x, 1e-3f);
  EXPECT_GT(above.y, kCentre.y);
}

TEST_P(BothKinds, CameraLookingStraightDownSeesWorldForwardAsUp) {
  // Tilting by 90 degrees turns forward to world -y and the camera's up to world +z. From a height
  // of 10, the ground is therefore at depth 10 wherever the point lies.
  const CameraParams down = Camera(GetParam(), {90, 0, 0}, {0, 10, 0});
  const Vec3 ahead = WorldToScreenPoint(down, {0, 0, 2});
  EXPECT_NEAR(ahead.x, kCentre.x, 1e-3f);
  EXPECT_GT(ahead.y, kCentre.y);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  EXPECT_GT(WorldToScreenPoint(down, {2, 0, 0}).x, kCentre.x);
}

INSTANTIATE_TEST_SUITE_P(Projection, BothKinds, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(Projection, PerspectiveFieldOfViewIsVertical) {
  const CameraParams camera = Camera(false, {0, 0, 0}, {0, 0, 0});
  // Half of the 60 degree field: at depth 10 this is 5.77, which must land on the top edge. Times
  // the aspect of 4/3 it is 7.70, which must land on the right edge.
  const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
  const float aspect = kScreen.x / kScreen.y;
  EXPECT_TRUE(VecNear(WorldToScreenPoint(camera, {0, halfHeight, 10}), {400, 600, 10}, 1e-2f));
  EXPECT_TRUE(VecNear(WorldToScreenPoint(camera, {halfHeight * aspect, 0, 10}), {800, 300, 10}, 1e-2f));
}

TEST(Projection, OrthographicSizeIsHalfTheHeight) {
  const CameraParams camera = Camera(true, {0, 0, 0}, {0, 0, 0});
  const float aspect = kScreen.x / kScreen.y;
  EXPECT_TRUE(VecNear(WorldToScreenPoint(camera, {0, 4, 10}), {400, 600, 10}, 1e-2f));
  // Half the width is 4 * 4/3 = 5.33. This point is at depth 3 and the one above at depth 10, yet
  // the scale is the same, since orthographic size does not shrink with distance.
  EXPECT_TRUE(VecNear(WorldToScreenPoint(camera, {-4 * aspect, -4, 3}), {0, 0, 3}, 1e-2f));
}

TEST(Projection, PerspectiveRayStartsAtTheCameraAndPassesThroughThePixel) {
  const CameraParams camera = Camera(false);
  const Vec2 pixel{120, 500};
  const Ray ray = ScreenPointToRay(camera, pixel);
  EXPECT_TRUE(VecNear(ray.origin, camera.position));
  EXPECT_NEAR(glm::length(ray.dir), 1.0f, 1e-5f);
  const Vec3 through = ScreenToWorldPoint(camera, {pixel, 12});
  // The depth of 12 is measured along forward, so a point off centre lies further than 12 along
  // its ray. Hence the true distance is used here.
  EXPECT_TRUE(VecNear(ray.origin + ray.dir * glm::distance(camera.position, through), through, 1e-3f));
}

TEST(Projection, OrthographicRayStartsOnTheNearPlaneAlongForward) {
  const CameraParams camera = Camera(true);
  const Vec2 pixel{120, 500};
  const Ray ray = ScreenPointToRay(camera, pixel);
  // Projecting the ray's origin must give back the pixel it was made from, at a depth equal to the
  // near plane's 0.5.
  EXPECT_TRUE(VecNear(WorldToScreenPoint(camera, ray.origin), {pixel, camera.nearClip}, 1e-3f));
  EXPECT_TRUE(VecNear(ray.dir, Forward(camera)));
}

}  // namespace
}  // namespace eng
