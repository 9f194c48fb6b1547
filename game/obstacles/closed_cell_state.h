#pragma once
#include <string_view>

namespace cv {

// The stored "opened" state of a special cell: 1 under save id + word +
// level number once the cell has opened.
class ClosedCellState {
 public:
  // The stored value, 0 when missing. With `onlyWhileSaving`, a level whose
  // progress is not kept (remote "life_system_like_hexa" off) reads 0.
  static int Get(int saveId, std::string_view word, bool onlyWhileSaving);
  static void Set(int saveId, std::string_view word, int value);
};

}  // namespace cv
