#pragma once
#include "engine/core/singleton.h"

namespace cv {

// Entry to the level completed and level failed screens. Declared with what
// the board and goals use; the screens' rules complete it.
class UserInterface : public eng::Singleton<UserInterface> {
 public:
  bool failEvent = false;    // the failed screen stands without a revive
  bool isCompleted = false;  // the level was won

  void OpenLevelCompleted();
  void OpenLevelFailed();
};

}  // namespace cv
