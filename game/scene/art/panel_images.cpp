/*
 * Paints small square panels meant to be stretched. Layout derives the image's size and border
 * from the corner radius, the shapes are fitted to that square, and Finish receives the border
 * along with the pixels. Size and border must come from the same Layout, or the corners would fall
 * outside their slices.
 */
#include "game/scene/art/panel_images.h"

#include <cmath>

#include "game/scene/art/painter.h"

namespace cv::art {
namespace {

// The image is as small as its slices allow: the corners plus a few pixels
// of middle to stretch.
constexpr int kMiddle = 8;

struct Layout {
  // Radius 12 without margin gives an edge of 12 and a size of 2 * 12 + 8 = 32.
  explicit Layout(int radius, int margin = 0)
      : size(2 * (radius + margin) + kMiddle), edge(static_cast<float>(radius + margin)) {}
  eng::Vec2 Centre() const { return eng::Vec2(static_cast<float>(size)) * 0.5f; }
  // The callers' inset of 0.5 leaves room for the outer half of a one-pixel soft edge, which the
  // image would otherwise cut off.
  eng::Vec2 Half(float inset) const { return eng::Vec2(static_cast<float>(size) * 0.5f - inset); }
  eng::Vec4 Border() const { return eng::Vec4(edge); }
  int size;
  float edge;
};

}  // namespace

eng::Bitmap RoundedPanel(int cornerRadius) {
  const Layout l(cornerRadius);
  const float r = static_cast<float>(cornerRadius);
  Painter p(l.size, l.size);
  const Shape card = RoundedBox(l.Centre(), l.Half(0.5f), r);
  p.Fill(card, Ink::Hex(0xD9DEEA));
  // Only where the card and its raised copy overlap turns white, leaving a grey strip along the
  // bottom: 3.6 pixels for radius 20.
  p.Fill(Intersect(card, Move(card, {0, r * 0.18f})), kWhite);
  return p.Finish(l.Border());
}

eng::Bitmap ButtonPanel(int cornerRadius) {
  const Layout l(cornerRadius);
  const float r = static_cast<float>(cornerRadius);
  const float lip = r * 0.3f;
  Painter p(l.size, l.size);
  const Shape button = RoundedBox(l.Centre(), l.Half(0.5f), r);
  p.Fill(button, Ink::Hex(0x8C93A8));
  // For radius 20 the face stands 1.6 pixels inside the button and starts 6 above its bottom, so
  // the darker base shows as a thin rim and a thick lower lip.
  const Shape face = Intersect(Grow(button, -r * 0.08f), Move(button, {0, lip}));
  const float top = static_cast<float>(l.size), bottom = lip;
  p.Fill(face, Vertical(kWhite, Ink::Hex(0xD5DAE6), top, bottom));
  // The lambda is a half plane, negative above its line. For radius 20 the image is 48 tall and
  // the gloss stays above y 30.
  const Shape gloss = Intersect(Grow(face, -r * 0.2f), [top, r](eng::Vec2 q) { return top - r * 0.9f - q.y; });
  p.Fill(gloss, kWhite.WithAlpha(0.55f), 2);
  return p.Finish(l.Border());
}

eng::Bitmap FramePanel(int cornerRadius, int thickness) {
  const Layout l(cornerRadius);
  Painter p(l.size, l.size);
  const float half = static_cast<float>(thickness) * 0.5f;
  // This outline is the middle of the frame's stroke, so inset and radius both allow for half the
  // thickness. At thickness 4 it lies 2.5 pixels in and the frame covers 0.5 to 4.5.
  const Shape outer = RoundedBox(l.Centre(), l.Half(0.5f + half), static_cast<float>(cornerRadius) - half);
  // The absolute distance measures from the outline to both sides, turning the filled box into a
  // band.
  p.Fill([outer, half](eng::Vec2 q) { return std::abs(outer(q)) - half; }, kWhite);
  return p.Finish(l.Border());
}

eng::Bitmap BarPanel(int cornerRadius) {
  const Layout l(cornerRadius);
  Painter p(l.size, l.size);
  p.Fill(RoundedBox(l.Centre(), l.Half(0.5f), static_cast<float>(cornerRadius)), kWhite);
  return p.Finish(l.Border());
}

}  // namespace cv::art
