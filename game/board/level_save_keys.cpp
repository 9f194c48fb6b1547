/*
 * Composes the preference keys under which parts of an unfinished level are stored, each from a
 * fixed word plus a bolt, slot or goal id, or the level alone. The words are part of the stored
 * format, odd spellings included: changing one makes values already saved under it unreachable.
 */
#include "game/board/level_save_keys.h"

#include "game/core/level_pref_key.h"

namespace cv {

std::string LevelSaveKeys::BoltNuts(int boltPrefsId) { return LevelPrefKey::ForSaveId(boltPrefsId, "boltData"); }

std::string LevelSaveKeys::InitialNutsChanged(int boltPrefsId) {
  return LevelPrefKey::ForSaveId(boltPrefsId, "initialNutControl");
}

// The position goes in front of the word, so every nut on a bolt has a key of its own: position 2
// starts with "2index".
std::string LevelSaveKeys::HiddenNut(int boltPrefsId, int position) {
  return std::to_string(position) + "index" + LevelPrefKey::ForSaveId(boltPrefsId, "unknownPrefControl");
}

std::string LevelSaveKeys::SlotStack(int slotPrefsId) { return LevelPrefKey::ForSaveId(slotPrefsId, "nutPoint"); }

std::string LevelSaveKeys::GoalCount(int goalId) { return LevelPrefKey::ForSaveId(goalId, "activeGoalCountt"); }

std::string LevelSaveKeys::SavedLevelId() { return LevelPrefKey::ForLevel("savedLevelId"); }

std::string LevelSaveKeys::LockOpened(int boltPrefsId) { return LevelPrefKey::ForSaveId(boltPrefsId, "lockPrefsBolt"); }

std::string LevelSaveKeys::AdCellOpened(int boltPrefsId) { return LevelPrefKey::ForSaveId(boltPrefsId, "rwPrefsBolt"); }

std::string LevelSaveKeys::TargetCellOpened(int boltPrefsId) {
  return LevelPrefKey::ForSaveId(boltPrefsId, "targetsBolt");
}

std::string LevelSaveKeys::CoinCellOpened(int boltPrefsId) {
  return LevelPrefKey::ForSaveId(boltPrefsId, "coinPrefsBolt");
}

}  // namespace cv
