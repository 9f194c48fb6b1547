#pragma once
#include "engine/scene/component.h"

namespace cv {

// The one object of the start-up scene: once the publisher services are
// ready it loads the game scene. The local stand-ins are ready at once, so
// the load is asked for in Awake and the game scene is built on the first
// frame of the run.
class StartupLoader final : public eng::Component {
 public:
  void Awake() override;
};

}  // namespace cv
