/*
 * Reads and writes integer flags in the engine's preferences; the saving check guards reads only,
 * so Set stores its value even while saving is off.
 */
#include "game/obstacles/closed_cell_state.h"

#include "engine/app/engine.h"
#include "engine/prefs/prefs.h"
#include "game/board/level_save_rules.h"

namespace cv {

int ClosedCellState::Get(const std::string& key, bool onlyWhileSaving) {
  if (onlyWhileSaving && !LevelSaveRules::IsSavingOn()) return 0;
  return eng::Engine::Current().GetPrefs().GetInt(key, 0);
}

void ClosedCellState::Set(const std::string& key, int value) { eng::Engine::Current().GetPrefs().SetInt(key, value); }

}  // namespace cv
