/*
 * Keeps activeNutsCount equal to the list's size on both paths and hides carried nuts instead of
 * destroying them.
 */
#include "game/goals/revive_bolt.h"

#include "engine/scene/game_object.h"
#include "game/board/nut.h"

namespace cv {

void ReviveBolt::AddNut(Nut* nut) {
  activeNuts.push_back(nut);
  activeNutsCount = static_cast<int>(activeNuts.size());
}

void ReviveBolt::ResetBolt() {
  for (Nut* nut : activeNuts) nut->gameObject()->SetActive(false);
  activeNuts.clear();
  activeNutsCount = 0;
}

}  // namespace cv
