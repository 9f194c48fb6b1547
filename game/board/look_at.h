#pragma once
#include "engine/scene/component.h"

namespace cv {

// Turns its object to face the main camera every frame.
class LookAt : public eng::Component {
 public:
  void Update() override;
};

}  // namespace cv
