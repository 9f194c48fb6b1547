#pragma once
#include "engine/scene/component.h"

namespace cv {

// The congratulation reward popup, reached as PopUpManager::congratsPopUp.
// Its opening and rewards come with its own rules; until then it stays
// closed, and the level completed screen's calls to close it find it so.
class CongratsPopUp : public eng::Component {
 public:
  bool isOpen = false;

  // Ignored while closed.
  void Close(bool touchFree, bool showInter);
};

}  // namespace cv
