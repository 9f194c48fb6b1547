#pragma once
#include "game/scene/art/painter.h"

namespace cv::art {

// The game's raised look for icons, buttons and badges: a soft shadow below,
// a dark rim, a body lit from above and a gloss over its top. `unit` is the
// size of one design pixel in image pixels (an image drawn for 128 design
// pixels at 256 has unit 2).
void PaintRaised(Painter& painter, const Shape& shape, Ink body, float unit);

// A flat inset detail on a raised body (a keyhole, a door): darker than the
// body, with a faint light edge below it as if cut in.
void PaintInset(Painter& painter, const Shape& shape, Ink body, float unit);

}  // namespace cv::art
