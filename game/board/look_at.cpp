#include "game/board/look_at.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/scene/transform.h"

namespace cv {

void LookAt::Update() {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  const eng::Vec3 toCamera = camera->transform()->Position() - transform()->Position();
  const float length = std::sqrt(toCamera.x * toCamera.x + toCamera.y * toCamera.y + toCamera.z * toCamera.z);
  if (length <= 0) return;
  const eng::Vec3 forward = toCamera / length;
  // Forward of Euler (x, y, 0) is (sin y cos x, -sin x, cos y cos x).
  const float pitch = -std::asin(forward.y);
  const float yaw = std::atan2(forward.x, forward.z);
  constexpr float kDegrees = 57.29577951308232f;
  transform()->SetEulerAngles({pitch * kDegrees, yaw * kDegrees, 0});
}

}  // namespace cv
