#include "game/economy/congrats_pop_up.h"

namespace cv {

void CongratsPopUp::Close(bool /*touchFree*/, bool /*showInter*/) {
  if (!isOpen) return;
  isOpen = false;
}

}  // namespace cv
