#pragma once
#include "engine/core/singleton.h"

namespace cv {

// The booster bar. Declared with what the level set-up uses; its own rules
// complete it.
class BoosterManagerUi : public eng::Singleton<BoosterManagerUi> {
 public:
  // Times the level start asked for the bar. The bar and its unlock
  // presentation need popups that are not built yet, so the request is
  // only counted.
  int openRequests = 0;

  void Open();
};

}  // namespace cv
