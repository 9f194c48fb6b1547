#pragma once
#include <string>

namespace cv {

// The stored "opened" state of a special cell, under its LevelSaveKeys key:
// 1 once the cell has opened.
class ClosedCellState {
 public:
  // The stored value, 0 when missing. With `onlyWhileSaving`, a level whose
  // progress is not kept (remote "life_system_like_hexa" off) reads 0.
  static int Get(const std::string& key, bool onlyWhileSaving);
  static void Set(const std::string& key, int value);
};

}  // namespace cv
