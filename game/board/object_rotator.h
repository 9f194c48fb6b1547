#pragma once
#include "engine/scene/component.h"

namespace cv {

// Spins a nut about the vertical axis at constant speed, in world Euler y.
class ObjectRotator : public eng::Component {
 public:
  float targetRotation = 0;  // degrees
  int laps = 1;
  float rotationSpeed = 0;  // degrees per second, negative for a negative turn

  void StartRotation(int lapsCount, float targetRotationDegrees, float duration, bool isItNegative);

 private:
  eng::Co RotationRoutine();
};

}  // namespace cv
