/*
 * Paints square textures in layers: a base over the whole square, a pattern on it, and last the
 * white border, so that no pattern covers it. Shapes here are functions that are negative inside,
 * so one returning -1 everywhere fills the image.
 */
#include "game/scene/art/texture_images.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/scene/art/painter.h"

namespace cv::art {
namespace {

using eng::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

Ink Hue(float h) {
  // Three cosines a third of a turn apart, each between 0.2 and 1: h = 0 gives red 1 with green
  // and blue 0.4, and h = 1 gives the same again.
  const auto channel = [h](float shift) { return 0.6f + 0.4f * std::cos(2 * kPi * (h + shift)); };
  return {channel(0), channel(2.0f / 3), channel(1.0f / 3), 1};
}

// Clamped sampling reads the outermost pixels beyond the square: white there
// leaves the material's colour alone.
void WhiteEdge(Painter& p) {
  const Vec2 size = p.Size();
  p.Fill([size](Vec2 q) { return std::min({q.x, q.y, size.x - q.x, size.y - q.y}) - 1.0f; }, kWhite, 0.01f);
}

}  // namespace

eng::Bitmap RainbowTexture(int size, bool sparkles) {
  Painter p(size, size);
  const float s = static_cast<float>(size);
  p.Fill([](Vec2) { return -1.0f; }, [s](Vec2 q) { return Hue(q.x / s); });
  if (sparkles)
    for (int i = 0; i < 5; ++i) {
      const Vec2 at{s * (0.15f + 0.18f * static_cast<float>(i)), s * (i % 2 ? 0.3f : 0.7f)};
      p.Fill(Star(at, s * 0.09f, s * 0.025f, 4), kWhite);
    }
  WhiteEdge(p);
  return p.Finish();
}

eng::Bitmap WarningStripesTexture(int size) {
  Painter p(size, size);
  const float s = static_cast<float>(size);
  p.Fill([](Vec2) { return -1.0f; }, kWhite);
  const float period = s / 4;
  p.Fill(
      [period](Vec2 q) {
        // Grey covers the middle half of each period: at size 64 the period is 16 and the band
        // runs from 4 to 12.
        const float along = std::fmod(q.x + q.y, period);
        return std::abs(along - period / 2) - period / 4;
      },
      Ink::Hex(0x8C8C8C));
  WhiteEdge(p);
  return p.Finish();
}

}  // namespace cv::art
