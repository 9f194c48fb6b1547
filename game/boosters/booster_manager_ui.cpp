/*
 * Counts each request to open the booster bar and shows nothing.
 */
#include "game/boosters/booster_manager_ui.h"

namespace cv {

void BoosterManagerUi::Open() { ++openRequests; }

}  // namespace cv
