#pragma once
#include "engine/scene/component.h"

namespace cv {

// The key a bolt carries for a locked bolt; turns while shown.
class KeyModel : public eng::Component {
 public:
  float rotateSpeed = 40;  // degrees per second
};

}  // namespace cv
