#pragma once
#include "engine/core/singleton.h"

namespace cv {

// The booster bar. Declared with what the level set-up uses; its own rules
// complete it.
class BoosterManagerUi : public eng::Singleton<BoosterManagerUi> {
 public:
  void Open();
};

}  // namespace cv
