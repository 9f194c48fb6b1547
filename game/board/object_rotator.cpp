/*
 * Turns an object about the world's vertical axis by interpolating its yaw against the clock.
 * StartRotation turns angle and duration into a signed speed, from which the routine works the
 * length back out.
 */
#include "game/board/object_rotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace cv {
namespace {

void SetWorldYaw(eng::Transform* transform, float yaw) {
  eng::Vec3 euler = transform->EulerAngles();
  euler.y = yaw;
  transform->SetEulerAngles(euler);
}

}  // namespace

void ObjectRotator::StartRotation(int lapsCount, float targetRotationDegrees, float duration, bool isItNegative) {
  targetRotation = targetRotationDegrees;
  laps = lapsCount;
  // For one lap of 360 degrees in 0.5 s the speed is 720, and the routine gets 360 / 720 = 0.5 s
  // back. For -360 the flag must be true: -360 / -720 is again 0.5, while mismatched signs give a
  // negative length and an immediate jump to the end.
  rotationSpeed = std::abs(targetRotationDegrees) / (static_cast<float>(lapsCount) * duration);
  if (isItNegative) rotationSpeed = -rotationSpeed;
  StartCoroutine(RotationRoutine());
}

eng::Co ObjectRotator::RotationRoutine() {
  const float start = transform()->EulerAngles().y;
  const float end = start + targetRotation;
  const float length = targetRotation * static_cast<float>(laps) / rotationSpeed;
  const double startTime = eng::Time::Seconds();
  const double endTime = startTime + length;
  // A zero or undefined length (no turn, no time) fails this test and ends
  // on the target at once.
  while (eng::Time::Seconds() < endTime) {
    const float progress = std::clamp(static_cast<float>(eng::Time::Seconds() - startTime) / length, 0.0f, 1.0f);
    SetWorldYaw(transform(), start + (end - start) * progress);
    co_await eng::NextFrame{};
  }
  // The last frame rarely falls exactly on endTime, so the final yaw is set outright.
  SetWorldYaw(transform(), end);
}

}  // namespace cv
