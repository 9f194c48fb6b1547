/*
 * Paints the goal panel's images by filling shapes layer over layer on a Painter and returning the
 * finished bitmap. A shape is a function of a point that is negative inside and positive outside,
 * and y points up, so shadows move by a negative y. Fill order matters, since later layers cover
 * earlier ones. The nut icons and the tick scale with the requested size, while the backdrop and
 * the bar use the fixed pixel sizes that the panel's layout shares.
 */
#include "game/scene/art/goal_images.h"

#include <cmath>
#include <numbers>

#include "game/scene/art/emboss.h"
#include "game/scene/art/painter.h"
#include "game/scene/art/symbol_images.h"
#include "game/scene/nut_palette.h"

namespace cv::art {
namespace {

using eng::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Ink kPanelBlue = Ink::Hex(0x2B3A78);
constexpr Ink kGold = Ink::Hex(0xFFB72B);
constexpr Ink kTrough = Ink::Hex(0xDDE4F2);
constexpr float kBarRim = kBarRimPixels;

// All measures follow the radius: at 50 the hexagon is grown by 4 and the hole has a radius of 17.
Shape NutOutline(Vec2 centre, float radius) {
  return Subtract(Grow(RegularPolygon(centre, radius, 6, 30), radius * 0.08f), Circle(centre, radius * 0.34f));
}

// Lays a mark image over the painter, in `ink`, squeezed into the square of
// `half` about `centre`.
void Stamp(Painter& p, const eng::Bitmap& mark, Vec2 centre, float half, Ink ink) {
  p.Fill(
      [&](Vec2 q) {
        // Maps the square to 0..1 on both axes, with its centre at 0.5; for a 64-pixel mark the
        // centre reads pixel 32. Points outside return 1, which leaves them unpainted and keeps
        // the pixel index in range.
        const Vec2 local = (q - centre) / (2 * half) + Vec2(0.5f);
        if (local.x < 0 || local.y < 0 || local.x >= 1 || local.y >= 1) return 1.0f;
        const int x = static_cast<int>(local.x * static_cast<float>(mark.width));
        const int y = static_cast<int>(local.y * static_cast<float>(mark.height));
        const uint8_t alpha = mark.rgba[(static_cast<size_t>(y) * static_cast<size_t>(mark.width) + static_cast<size_t>(x)) * 4 + 3];
        // Turns alpha into a distance-like value: 255 gives -0.5 (inside) and 0 gives 0.5
        // (outside), so the mark's edge falls near half alpha.
        return 0.5f - static_cast<float>(alpha) / 255.0f;
      },
      ink);
}

}  // namespace

eng::Bitmap GoalPanelBackdrop() {
  Painter p(kBackdropImageWidth, kBackdropImageHeight);
  // Leaves 16 pixels free on each side for the rim and the shadow, so the 620 by 280 image holds a
  // 588 by 248 card.
  const Shape card = RoundedBox(p.Centre(), p.Centre() - Vec2(16), 70);
  p.Fill(Move(card, {0, -8}), kOutline.WithAlpha(0.35f), 14);
  p.Fill(Grow(card, 5), kWhite.WithAlpha(0.9f));
  const float top = p.Size().y - 16, bottom = 16;
  p.Fill(card, Vertical(kPanelBlue.Shade(0.18f), kPanelBlue.Shade(-0.1f), top, bottom));
  // With top 264 and bottom 16 this is about 170, so the gloss covers roughly the upper 38% of the
  // card.
  const float glossBottom = bottom + (top - bottom) * 0.62f;
  p.Fill(Intersect(Grow(card, -10), [glossBottom](Vec2 q) { return glossBottom - q.y; }), kWhite.WithAlpha(0.1f), 3);
  return p.Finish();
}

eng::Bitmap GoalNutIcon(int colourId, bool marked, int size) {
  const std::vector<NutColour>& palette = NutPalette();
  // Guards both palette lookups: an id outside the table takes the grey body and never gets a
  // mark.
  const bool known = colourId >= 0 && colourId < static_cast<int>(palette.size());
  const Ink body = known ? Ink::Hex(palette[static_cast<size_t>(colourId)].srgb) : Ink::Hex(0x9AA0AA);
  Painter p(size, size);
  // One design pixel in image pixels, from a 128-pixel design: size 256 gives 2.
  const float u = static_cast<float>(size) / 128.0f;
  PaintRaised(p, NutOutline(p.Centre() + Vec2(0, 2 * u), 50 * u), body, u);
  if (marked && known) {
    const int symbol = SymbolId(palette[static_cast<size_t>(colourId)].symbol);
    if (auto mark = SymbolMark(symbol, 64)) {
      // Weighs the body's brightness so the mark contrasts with it: r 1, g 1, b 0 scores about
      // 0.93 and gets the dark ink, while pure blue scores 0.07 and gets white.
      const float luma = 0.2126f * body.r + 0.7152f * body.g + 0.0722f * body.b;
      // Stamps three marks 120 degrees apart, the first straight above the centre. The 0.1 taken
      // off the limit keeps float rounding from letting in a fourth at the full turn.
      for (float a = 0; a < 2 * kPi - 0.1f; a += 2 * kPi / 3)
        Stamp(p, *mark, p.Centre() + Vec2(0, 2 * u) + 34 * u * Vec2(std::cos(a + kPi / 2), std::sin(a + kPi / 2)),
              9 * u, luma > 0.55f ? kOutline : kWhite);
    }
  }
  return p.Finish();
}

eng::Bitmap RainbowNutIcon(int size) {
  Painter p(size, size);
  const float u = static_cast<float>(size) / 128.0f;
  const Shape nut = NutOutline(p.Centre() + Vec2(0, 2 * u), 50 * u);
  PaintRaised(p, nut, kWhite, u);
  const std::vector<NutColour>& palette = NutPalette();
  constexpr int kSlices = 6;
  for (int i = 0; i < kSlices; ++i) {
    // Slices span 60 degrees and start at 30, the angle NutOutline gives its hexagon, so the
    // colours meet at the corners.
    const float a0 = 2 * kPi * static_cast<float>(i) / kSlices + kPi / 6;
    const Vec2 c = p.Centre() + Vec2(0, 2 * u);
    const Shape wedge = Polygon({c, c + 90 * u * Vec2(std::cos(a0), std::sin(a0)),
                                 c + 90 * u * Vec2(std::cos(a0 + 2 * kPi / kSlices), std::sin(a0 + 2 * kPi / kSlices))});
    // The wedges reach well past the nut, so the shrunken nut alone sets the outer edge. The index
    // wraps, so a palette of four colours reuses the first two for slices 4 and 5; the palette
    // must not be empty.
    p.Fill(Intersect(Grow(nut, -2 * u), wedge), Ink::Hex(palette[static_cast<size_t>(i) % palette.size()].srgb).WithAlpha(0.9f));
  }
  p.Fill(Intersect(Grow(nut, -5 * u), [&](Vec2 q) { return p.Centre().y + 20 * u - q.y; }), kWhite.WithAlpha(0.3f), 2 * u);
  return p.Finish();
}

eng::Bitmap GoalTick(int size) {
  Painter p(size, size);
  const float u = static_cast<float>(size) / 128.0f;
  PaintRaised(p, Circle(p.Centre(), 50 * u), Ink::Hex(0x3DCC6A), u);
  // With y up, the points go down from 66 to 46 and then up to 82, which draws the tick.
  p.Fill(Stroke({Vec2(38, 66) * u, Vec2(56, 46) * u, Vec2(90, 82) * u}, 9 * u), kWhite);
  return p.Finish();
}

eng::Bitmap GoalBarFrame(BarPiece piece) {
  const int width = piece == BarPiece::Middle ? kBarMiddleImageWidth : kBarCapImageWidth;
  Painter p(width, kBarFrameImageHeight);
  // Each piece shows its part of one long rounded bar: a cap holds the bar's
  // outer end at the shadow's room from its edge, the middle lies inside it.
  constexpr float kHalfThickness = kBarThicknessPixels / 2.0f;
  // Far longer than any piece, so the opposite end stays out of the image: the left cap is 62
  // pixels wide, and its bar runs from x 10 to x 2010.
  constexpr float kHalfLength = 1000;
  const float cy = p.Centre().y;
  const float cx = piece == BarPiece::Left    ? kBarShadowRoomPixels + kHalfLength
                   : piece == BarPiece::Right ? static_cast<float>(width) - kBarShadowRoomPixels - kHalfLength
                                              : p.Centre().x;
  const Shape bar = RoundedBox({cx, cy}, {kHalfLength, kHalfThickness}, kHalfThickness);
  const Shape inside = Grow(bar, -kBarRim);
  const float top = cy + kHalfThickness, bottom = cy - kHalfThickness;
  p.Fill(Move(bar, {0, -4}), kOutline.WithAlpha(0.3f), 6);
  p.Fill(bar, Vertical(kOutline.Shade(0.25f), kOutline, top, bottom));
  p.Fill(inside, Vertical(kTrough.Shade(-0.12f), kTrough.Shade(0.08f), top - kBarRim, bottom + kBarRim));
  // The trough reads as sunk in: a shadow under its upper edge.
  p.Fill(Subtract(inside, Move(inside, {0, -7})), kOutline.WithAlpha(0.22f), 3);
  return p.Finish();
}

eng::Bitmap GoalBarFill() {
  Painter p(kBarFillImageWidth, kBarFillImageHeight);
  // The image is 66 pixels high, so this is 32: one pixel stays free at each edge, and a corner
  // radius equal to the half height makes the ends fully round.
  const float half = kBarFillImageHeight / 2.0f - 1;
  const Shape bar = RoundedBox(p.Centre(), p.Centre() - Vec2(1), half);
  const float top = p.Size().y - 1, bottom = 1;
  p.Fill(bar, kGold.Shade(-0.4f));
  p.Fill(Grow(bar, -3), Vertical(kGold.Shade(0.3f), kGold.Shade(-0.12f), top, bottom));
  // The lower lip and the gloss make the fill a rounded rod.
  p.Fill(Subtract(Grow(bar, -3), Move(Grow(bar, -3), {0, 7})), kGold.Shade(-0.3f).WithAlpha(0.8f), 2);
  const float glossBottom = p.Centre().y + 4;
  p.Fill(Intersect(Grow(bar, -8), [glossBottom](Vec2 q) { return glossBottom - q.y; }), kWhite.WithAlpha(0.45f), 3);
  return p.Finish();
}

}  // namespace cv::art
