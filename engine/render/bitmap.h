#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

// The pixels of a procedural image: 8-bit sRGB with straight alpha, rows
// from the bottom up (as the UI plane and texture coordinates run), four
// bytes a pixel.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  // Nine-slice edges in pixels (left, bottom, right, top): a UI image drawn
  // over any rect keeps these margins at their own scale and stretches only
  // the middle, so a rounded panel keeps round corners. Zero stretches the
  // whole image.
  Vec4 border{0};

  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace eng
