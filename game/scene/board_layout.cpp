/*
 * Finds a cell's world position, for example x 1, z 5.5 for column 1, row 2.
 */
#include "game/scene/board_layout.h"

namespace cv {

eng::Vec3 CellCentre(int column, int row) {
  // Compared with 0, not 1, because -1 % 2 is -1: negative odd columns shift too.
  const bool odd = column % 2 != 0;
  return {kCellSpacing * static_cast<float>(column), kBoardHeight,
          kFirstRowZ + kCellSpacing * static_cast<float>(row) + (odd ? kOddColumnShift : 0.0f)};
}

}  // namespace cv
