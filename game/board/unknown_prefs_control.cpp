/*
 * Keeps a 0 or 1 flag in the preference store per id and position; a flag never written reads as
 * 0.
 */
#include "game/board/unknown_prefs_control.h"

#include "engine/app/engine.h"
#include "engine/prefs/prefs.h"
#include "game/board/level_save_keys.h"

namespace cv {

void UnknownPrefsControl::SetUnknownPrefsOne(int id, int index) {
  currentIndex = index;
  eng::Engine::Current().GetPrefs().SetInt(LevelSaveKeys::HiddenNut(id, index), 1);
}

// After saves at positions 1 and then 3, this clears position 3.
void UnknownPrefsControl::SetUnknownPrefsZero(int id) {
  eng::Engine::Current().GetPrefs().SetInt(LevelSaveKeys::HiddenNut(id, currentIndex), 0);
}

int UnknownPrefsControl::GetUnknownPrefsState(int id, int index) const {
  return eng::Engine::Current().GetPrefs().GetInt(LevelSaveKeys::HiddenNut(id, index), 0);
}

}  // namespace cv
