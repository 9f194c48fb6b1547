#pragma once
#include <string_view>

#include "engine/render/bitmap.h"

namespace cv::art {

// The goal panel that hangs over the board: its backdrop, the nut counters'
// icons, the tick of a counted goal and the progress bar.

eng::Bitmap GoalPanelBackdrop();
// A nut seen from above in the colour table's colour `colourId`, with that
// colour's mark when `marked`; a colour the table lacks is grey.
eng::Bitmap GoalNutIcon(int colourId, bool marked, int size);
// A nut of every colour: the goal that any nut counts towards.
eng::Bitmap RainbowNutIcon(int size);
eng::Bitmap GoalTick(int size);
// The bar's frame in three pieces (its round left end, its middle, its
// round right end) and its fill.
enum class BarPiece { Left, Middle, Right };
eng::Bitmap GoalBarFrame(BarPiece piece);
eng::Bitmap GoalBarFill();

}  // namespace cv::art
