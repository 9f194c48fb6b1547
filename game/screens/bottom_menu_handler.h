#pragma once
#include "engine/core/singleton.h"

namespace cv {

// The home screen's bottom menu. Declared with what the level flow uses;
// its own rules complete it.
class BottomMenuHandler : public eng::Singleton<BottomMenuHandler> {
 public:
  void Open();
  void Close();
};

}  // namespace cv
