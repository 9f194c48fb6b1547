#include "game/screens/bottom_menu_handler.h"

namespace cv {

// The bottom menu's bar and tabs arrive with their rules; until then the
// level screens' calls have nothing to slide.
void BottomMenuHandler::Open() {}
void BottomMenuHandler::Close() {}

}  // namespace cv
