#pragma once
#include "engine/scene/component.h"

namespace cv {

// Game-wide settings: 60 frames a second, one pointer, the random generator
// seeded with the level number (so a retried level deals the same stacks).
class GameManager : public eng::Component {
 public:
  void Awake() override;
  void Start() override;
  // "RetryTime" = 0 on focus loss.
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace cv
