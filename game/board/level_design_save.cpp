// LevelDesign: the position in the spawn sequence and the number of stacks
// on offer, saved with the level in progress.
#include "game/board/failure_manager.h"
#include "game/board/level_design.h"
#include "game/board/level_save_rules.h"

namespace cv {

void LevelDesign::SaveLevelSystem() {
  if (LevelSaveRules::IsLevelFailed()) return;
  SetCurrentLevelDesignIndex(currentIndex);
  const FailureManager* failure = FailureManager::Instance();
  SetCurrentNutCount(failure ? static_cast<int>(failure->nutControls.size()) : 0);
}

void LevelDesign::OnApplicationFocusEvent(bool hasFocus) {
  if (!hasFocus && LevelSaveRules::IsSavingOn()) SaveLevelSystem();
}

}  // namespace cv
