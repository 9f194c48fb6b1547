#pragma once
#include "engine/render/bitmap.h"

namespace cv::art {

// Textures for materials: they multiply the material's colour over the
// mesh's texture coordinates (the square a mark would fill), and their edge
// is white, so faces outside that square keep the material's own colour.

// The rainbow of the colourful nut, its hues running across each flank;
// with sparkles for the joker nut.
eng::Bitmap RainbowTexture(int size, bool sparkles);
// Light and darker diagonal stripes: a cell that refuses the dragged stack.
eng::Bitmap WarningStripesTexture(int size);

}  // namespace cv::art
