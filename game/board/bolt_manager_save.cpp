// BoltManager: clearing the bolts' saved state.
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/level_save_rules.h"

namespace cv {

void BoltManager::SetClearBoltPrefs() {
  for (Bolt* bolt : activeBolts) bolt->SetClearBoltPrefs();
}

// Acts only on losing focus with saving off; with saving on, each Bolt stores its own nuts in
// OnApplicationFocus instead.
void BoltManager::OnApplicationFocusEvent(bool hasFocus) {
  if (!hasFocus && !LevelSaveRules::IsSavingOn() && LevelSaveRules::IsLevelBuilt()) SetClearBoltPrefs();
}

}  // namespace cv
