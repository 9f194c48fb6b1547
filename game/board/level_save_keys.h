#pragma once
#include <string>

namespace cv {

// The preference keys of the level-in-progress save. Each ends with the
// stored level number, so a level's state is read back only when that
// number is built again.
class LevelSaveKeys {
 public:
  // Integer array: the colour ids on a bolt, bottom first.
  static std::string BoltNuts(int boltPrefsId);
  // Integer 1 once the bolt's level-start nuts have changed.
  static std::string InitialNutsChanged(int boltPrefsId);
  // Integer 1 while the nut at `position` (from the bottom) is hidden.
  static std::string HiddenNut(int boltPrefsId, int position);
  // Integer array: the colour ids of the stack offered in a spawn slot.
  static std::string SlotStack(int slotPrefsId);
  // Integer: the nuts a goal counter still asks for; -1 for nothing saved.
  static std::string GoalCount(int goalId);
  // Integer: the level id whose play the saved state belongs to.
  static std::string SavedLevelId();

  // Integer 1 once the bolt's special cell has opened. The cells' own
  // components read and set them; clearing a level's save resets them.
  static std::string LockOpened(int boltPrefsId);
  static std::string AdCellOpened(int boltPrefsId);
  static std::string TargetCellOpened(int boltPrefsId);
  static std::string CoinCellOpened(int boltPrefsId);
};

}  // namespace cv
