#pragma once
#include <functional>
#include <vector>

#include "engine/render/bitmap.h"
#include "game/scene/art/ink.h"
#include "game/scene/art/shape.h"

namespace cv::art {

// Paints shapes into an image, one layer over the last. Coordinates are
// pixels from the bottom left; pixel centres sit at half pixels.
class Painter {
 public:
  Painter(int width, int height);

  using Gradient = std::function<Ink(eng::Vec2)>;
  // Lays the ink over the shape. `softness` is the width of the edge in
  // pixels: 1 for a crisp anti-aliased edge, more for a blurred one (glows
  // and shadows).
  void Fill(const Shape& shape, Ink ink, float softness = 1);
  void Fill(const Shape& shape, const Gradient& ink, float softness = 1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  eng::Vec2 Size() const;
  eng::Vec2 Centre() const { return Size() * 0.5f; }

  eng::Bitmap Finish(eng::Vec4 border = eng::Vec4(0)) const;

 private:
  static constexpr int kBlock = 8;
  void FillPixel(const Shape& shape, const Gradient& ink, float softness, int x, int y);

  int width_;
  int height_;
  std::vector<eng::Vec4> pixels_;  // premultiplied
};

// A top-to-bottom blend between two inks across the rows top..bottom.
Painter::Gradient Vertical(Ink top, Ink bottom, float topY, float bottomY);

}  // namespace cv::art
