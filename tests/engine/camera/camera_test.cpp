/*
 * Checks which camera counts as the main one and how a camera's screen and world mappings follow
 * its world pose. The fixture adds cameras to objects of an engine that runs no frames here, so
 * every check reads state straight after it was set. The second half hangs a camera from a rig and
 * repeats its checks for both projections.
 */
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/engine_test.h"
#include "tests/engine/math/vec_near.h"

namespace eng {
namespace {

using test::VecNear;

class CameraTest : public test::EngineTest {
 protected:
  Camera* AddCamera(const char* name, const char* tag) {
    GameObject* object = NewGameObject(name);
    object->tag = tag;
    return object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  AddCamera("Overlay", "Untagged");
  // Both this camera and the next carry the right tag, and each fails just one of the other two
  // conditions.
  Camera* disabled = AddCamera("Disabled", kMainCameraTag);
  disabled->SetEnabled(false);
  AddCamera("Inactive", kMainCameraTag)->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* main = AddCamera("Main", kMainCameraTag);
  AddCamera("Second", kMainCameraTag);
  EXPECT_EQ(Camera::Main(), main);
  // The disabled camera was added before "Main", so once enabled it comes first. An answer
  // remembered from the previous call would still be "Main".
  disabled->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), disabled);
}

// A camera on a child of a turned, moved and scaled rig, on an 800 x 600
// screen: it works from its world pose, and scale plays no part.
class CameraOnRig : public CameraTest, public testing::WithParamInterface<bool> {
 protected:
  CameraOnRig() {
    engine.Screen().width = 800;
    engine.Screen().height = 600;
    GameObject* rig = NewGameObject("Rig");
    rig->transform()->SetPosition({1, 2, 3});
    rig->transform()->SetLocalEulerAngles({0, 30, 0});
    rig->transform()->SetLocalScale({2, 2, 2});
    camera = AddCamera("Camera", kMainCameraTag);
    camera->transform()->SetParent(rig->transform(), false);
    // Set after parenting, so that the position and the tilt below are relative to the rig.
    camera->transform()->SetLocalPosition({0, 1, 0});
    camera->transform()->SetLocalEulerAngles({40, 0, 0});
    camera->orthographic = GetParam();
  }

  Camera* camera = nullptr;
};

TEST_P(CameraOnRig, ScreenCentreRayRunsAlongTheCamerasForward) {
  const Transform* pose = camera->transform();
  const Ray ray = camera->ScreenPointToRay({400, 300});
  EXPECT_TRUE(VecNear(ray.dir, pose->Forward()));
  // An orthographic ray starts on the near plane, a perspective one at the camera itself.
  const Vec3 start = GetParam() ? pose->Position() + pose->Forward() * camera->nearClipPlane : pose->Position();
  EXPECT_TRUE(VecNear(ray.origin, start));
  // The third screen component is the distance along forward in world units, so a point 7 ahead
  // reads 7, not a fraction of the depth range.
  EXPECT_TRUE(VecNear(camera->WorldToScreenPoint(pose->Position() + pose->Forward() * 7.0f), {400, 300, 7}, 1e-3f));
}

TEST_P(CameraOnRig, WorldToScreenAndBackRoundTripsAtTheDepth) {
  const Transform* pose = camera->transform();
  for (const Vec3 local : {Vec3(0, 0, 5), Vec3(1.5f, -1, 8), Vec3(-2, 0.5f, 12)}) {
    // Only position and rotation are applied, without the rig's scale of 2, so local.z is already
    // the depth expected below.
    const Vec3 world = pose->Position() + pose->Rotation() * local;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, local.z, 1e-4f);
    EXPECT_TRUE(VecNear(camera->ScreenToWorldPoint(screen), world, 1e-3f));
  }
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraOnRig, testing::Bool(),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

}  // namespace
}  // namespace eng
