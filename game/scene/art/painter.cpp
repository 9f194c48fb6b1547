/*
 * Turns shapes, read as signed distances in pixels, into an image. Fill walks the canvas in blocks
 * and FillPixel blends the ink into a buffer of premultiplied floats, so layers build up without
 * rounding to bytes. Finish converts that buffer to 8-bit straight alpha and leaves it unchanged.
 */
#include "game/scene/art/painter.h"

#include <algorithm>
#include <cmath>

namespace cv::art {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Painter::Painter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, eng::Vec4(0)) {}

eng::Vec2 Painter::Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

void Painter::Fill(const Shape& shape, Ink ink, float softness) {
  Fill(shape, [ink](eng::Vec2) { return ink; }, softness);
}

void Painter::Fill(const Shape& shape, const Gradient& ink, float softness) {
  // FillPixel divides by the softness, so it must not be zero.
  softness = std::max(softness, 0.01f);
  // Shapes never overstate how far away they are, so a block whose centre
  // is further from the shape than the block's own reach (plus the soft
  // edge) holds none of it and is skipped whole.
  const float reach = static_cast<float>(kBlock) * 0.7072f + softness;
  for (int by = 0; by < height_; by += kBlock)
    for (int bx = 0; bx < width_; bx += kBlock) {
      const eng::Vec2 centre{static_cast<float>(bx) + kBlock / 2.0f, static_cast<float>(by) + kBlock / 2.0f};
      // 0.7072 of the block's width is its half diagonal, about 5.66 pixels for 8; with softness 1
      // the limit is 6.66.
      if (shape(centre) > reach) continue;
      for (int y = by; y < std::min(by + kBlock, height_); ++y)
        for (int x = bx; x < std::min(bx + kBlock, width_); ++x) FillPixel(shape, ink, softness, x, y);
    }
}

void Painter::FillPixel(const Shape& shape, const Gradient& ink, float softness, int x, int y) {
  const eng::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
  const float d = shape(p);
  if (d > softness) return;
  // The edge is centred on the outline: half covered at distance 0, full at half the softness
  // inside, none at half outside. With softness 1, a distance of 0.25 gives 0.25.
  float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
  // Wide edges ease in and out, so a glow shows no crease where it starts or ends.
  if (softness > 1.5f) coverage = coverage * coverage * (3 - 2 * coverage);
  const Ink c = ink(p);
  const float a = c.a * coverage;
  if (a <= 0) return;
  eng::Vec4& dst = pixels_[static_cast<size_t>(y) * width_ + x];
  // Source over destination, premultiplied: half-transparent white on opaque black gives 0.5 in
  // each colour and alpha 1.
  dst = eng::Vec4(c.r * a, c.g * a, c.b * a, a) + dst * (1 - a);
}

eng::Bitmap Painter::Finish(eng::Vec4 border) const {
  eng::Bitmap bitmap;
  bitmap.width = width_;
  bitmap.height = height_;
  bitmap.border = border;
  bitmap.rgba.reserve(pixels_.size() * 4);
  for (const eng::Vec4& p : pixels_) {
    const float a = p.a;
    // Undoes the premultiplying; empty pixels become zero rather than dividing by zero.
    const eng::Vec3 straight = a > 0 ? eng::Vec3(p) / a : eng::Vec3(0);
    for (float channel : {straight.r, straight.g, straight.b, a}) bitmap.rgba.push_back(ToByte(channel));
  }
  return bitmap;
}

Painter::Gradient Vertical(Ink top, Ink bottom, float topY, float bottomY) {
  return [=](eng::Vec2 p) {
    // The floor keeps the division finite when both rows are equal; the blend then becomes nearly
    // a hard step.
    const float t = std::clamp((p.y - bottomY) / std::max(topY - bottomY, 1e-3f), 0.0f, 1.0f);
    return Ink{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
               bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t};
  };
}

}  // namespace cv::art
