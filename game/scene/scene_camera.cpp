#include "game/scene/scene_camera.h"

#include "engine/camera/camera.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"

namespace cv::scene {
namespace {

// Five times the slot-to-hand step back from the slot along that line.
constexpr eng::Vec3 kCameraPosition{0.0f, 7.8f, -1.212f};
// Halfway between the slots (59 degrees below the horizon from here) and
// the goal panel (27.5 degrees).
constexpr float kCameraPitch = 43.0f;
constexpr float kFieldOfView = 60.0f;

}  // namespace

void BuildSceneCamera() {
  eng::GameObject* cameraObject = eng::NewGameObject("Main Camera");
  cameraObject->tag = eng::kMainCameraTag;
  cameraObject->transform()->SetPosition(kCameraPosition);
  cameraObject->transform()->SetEulerAngles({kCameraPitch, 0, 0});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->fieldOfView = kFieldOfView;

  eng::GameObject* lightObject = eng::NewGameObject("Directional Light");
  lightObject->transform()->SetEulerAngles({50, -30, 0});
  lightObject->AddComponent<eng::Light>();
}

}  // namespace cv::scene
