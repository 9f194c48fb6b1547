/*
 * Paints each image by filling shapes onto a Painter from back to front, then returns its Finish
 * result, with border widths where the image is nine-sliced. Heights run upwards, so a larger y is
 * nearer the top. The tile and the flame are laid out on a 128-unit square and scaled by `u`.
 */
#include "game/scene/art/screen_images.h"

#include <cmath>
#include <numbers>

#include "game/scene/art/emboss.h"
#include "game/scene/art/painter.h"

namespace cv::art {
namespace {

using eng::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Ink kSkyTop = Ink::Hex(0x7CC4FF);
constexpr Ink kSkyBottom = Ink::Hex(0x3F62D9);

struct TileLook {
  Ink body;
  float glow;  // alpha of the halo round a tile to play
};

TileLook LookOf(MapTile tile) {
  switch (tile) {
    case MapTile::Current: return {Ink::Hex(0x3DCC6A), 0.55f};
    case MapTile::Locked: return {Ink::Hex(0x8C9CC8), 0};
    case MapTile::CurrentHard: return {Ink::Hex(0xF2545B), 0.55f};
    case MapTile::LockedHard: return {Ink::Hex(0xB98394), 0};
  }
  // Reached only by a value outside the enum, which then gets a plain white tile without a halo.
  return {kWhite, 0};
}

}  // namespace

eng::Bitmap SkyBackdrop() {
  Painter p(64, 256);
  // A distance of -1 everywhere counts as inside, so the gradient covers the whole image.
  p.Fill([](Vec2) { return -1.0f; }, Vertical(kSkyTop, kSkyBottom, 256, 0));
  // Soft light from the upper middle.
  p.Fill(Ellipse({32, 210}, {60, 90}), kWhite.WithAlpha(0.18f), 90);
  return p.Finish();
}

eng::Bitmap MapTileImage(MapTile tile, int size) {
  Painter p(size, size);
  const float u = static_cast<float>(size) / 128.0f;
  const TileLook look = LookOf(tile);
  const Vec2 centre = p.Centre() + Vec2(0, 2 * u);
  if (look.glow > 0) p.Fill(RegularPolygon(centre, 60 * u, 6, 0), kWhite.WithAlpha(look.glow), 10 * u);
  // Growing by 6 units rounds the hexagon's corners, which then reach 52 units from the centre.
  // The halo is painted earlier so that the tile covers its middle.
  PaintRaised(p, Grow(RegularPolygon(centre, 46 * u, 6, 0), 6 * u), look.body, u);
  return p.Finish();
}

eng::Bitmap HardLevelMarker(int size) {
  Painter p(size, size);
  const float u = static_cast<float>(size) / 128.0f;
  auto g = [u](float x, float y) { return Vec2(x, y) * u; };
  const Shape flame = Union(Circle(g(64, 46), 30 * u), Grow(Polygon({g(36, 52), g(92, 52), g(70, 112), g(58, 84)}), 6 * u));
  PaintRaised(p, flame, Ink::Hex(0xFF7A2E), u);
  p.Fill(Union(Circle(g(64, 42), 15 * u), Polygon({g(50, 46), g(78, 46), g(66, 78)})), Ink::Hex(0xFFE066));
  return p.Finish();
}

eng::Bitmap MapPathLine() {
  Painter p(24, 48);
  p.Fill(RoundedBox({12, 24}, {9, 22}, 9), kWhite.WithAlpha(0.55f));
  // The 12-pixel borders hold the round ends, which fill y 2 to 11 and 37 to 46, so only the
  // straight part stretches.
  return p.Finish({0, 12, 0, 12});
}

eng::Bitmap PlayButton(int cornerRadius) {
  const int size = 2 * cornerRadius + 16;
  const float r = static_cast<float>(cornerRadius);
  Painter p(size, size);
  const float s = static_cast<float>(size);
  const Shape body = RoundedBox(p.Centre(), Vec2(s / 2 - 1), r);
  const Ink green = Ink::Hex(0x3DCC6A);
  p.Fill(body, green.Shade(-0.45f));
  // The face stops 0.3 of the radius above the body's bottom, which leaves the dark body showing
  // as a lip: 6 pixels for a radius of 20, against 2 at the other sides.
  const Shape face = Intersect(Grow(body, -2), Move(body, {0, r * 0.3f}));
  p.Fill(face, Vertical(green.Shade(0.2f), green.Shade(-0.08f), s, 0));
  // The lambda is a half plane, negative above s - 0.9r, so the gloss stays in the top strip:
  // above y 38 of 56 for a radius of 20.
  p.Fill(Intersect(Grow(face, -r * 0.25f), [s, r](Vec2 q) { return s - r * 0.9f - q.y; }), kWhite.WithAlpha(0.35f), 2);
  return p.Finish(eng::Vec4(static_cast<float>(cornerRadius) + 2));
}

eng::Bitmap LoadingFrame(int frame, int count, int size) {
  Painter p(size, size);
  const float r = static_cast<float>(size) * 0.36f;
  constexpr int kDots = 8;
  // Spreads the frames over the ring: 4 frames light dots 0, 2, 4 and 6. A count of 0 or less
  // lights dot 0 instead of dividing by zero.
  const int lit = count > 0 ? (frame % count) * kDots / count : 0;
  for (int i = 0; i < kDots; ++i) {
    const float a = kPi / 2 - 2 * kPi * static_cast<float>(i) / kDots;
    // Steps by which dot i trails the lit one; adding kDots keeps it from going negative. With dot
    // 2 lit, dot 1 gets alpha 0.89 and dot 3, seven steps behind, 0.23.
    const int behind = (lit - i + kDots) % kDots;
    const float alpha = 1.0f - 0.11f * static_cast<float>(behind);
    p.Fill(Circle(p.Centre() + r * Vec2(std::cos(a), std::sin(a)), static_cast<float>(size) * (i == lit ? 0.08f : 0.06f)),
           kWhite.WithAlpha(alpha));
  }
  return p.Finish();
}

eng::Bitmap PlainWhite() {
  Painter p(4, 4);
  p.Fill([](Vec2) { return -1.0f; }, kWhite);
  return p.Finish();
}

}  // namespace cv::art
