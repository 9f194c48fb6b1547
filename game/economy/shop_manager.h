#pragma once
#include "engine/core/singleton.h"

namespace cv {

// The shop screen. Declared with what the board uses; its own rules
// complete it.
class ShopManager : public eng::Singleton<ShopManager> {
 public:
  bool isOpen = false;
};

}  // namespace cv
