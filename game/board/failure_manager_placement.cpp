// The placement's side of the stacks on offer: a placed stack leaves them.
#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/board/failure_manager.h"
#include "game/board/nut_control.h"
#include "game/board/nut_point.h"

namespace cv {

void FailureManager::RemoveNutControl(NutControl* nutControl) {
  // A slot that was dealt a new stack meanwhile keeps it.
  if (NutPoint* slot = nutControl->currentNutPoint; slot && slot->activeNutControl == nutControl)
    slot->activeNutControl = nullptr;
  if (nutControl->boltFinder) nutControl->boltFinder->SetActive(false);
  nutControls.erase(std::remove(nutControls.begin(), nutControls.end(), nutControl), nutControls.end());
}

}  // namespace cv
