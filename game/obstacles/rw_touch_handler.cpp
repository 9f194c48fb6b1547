// The closed-cell touch handler as far as the bolt set-up needs it; its taps
// and the ad icons' attention loop come with the coin-and-ad-cell work.
#include "game/obstacles/rw_touch_handler.h"

namespace cv {

void RWTouchHandler::EnabledRwTouchHandler() {
  if (notAgainEnabled) return;
  notAgainEnabled = true;
  SetEnabled(true);
}

}  // namespace cv
