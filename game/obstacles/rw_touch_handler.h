#pragma once
#include "engine/scene/component.h"

namespace cv {

// Turns taps on closed cells into a purchase or an advert. Declared with
// what the bolt side uses; its own rules complete it.
class RWTouchHandler : public eng::Component {
 public:
  bool notAgainEnabled = false;

  // Enables the handler, once per scene.
  void EnabledRwTouchHandler();
};

}  // namespace cv
