/*
 * Paints the hand, the praise words and the particles as stacked fills, from the back layer to the
 * front. The hand and the words use one shape for shadow, outline, body and details, so it is
 * baked first and the layers are grown, moved or cut copies of it. Coins are passed on to
 * CoinIcon.
 */
#include "game/scene/art/sprite_images.h"

#include <algorithm>

#include "game/scene/art/emboss.h"
#include "game/scene/art/icon_images.h"
#include "game/scene/art/lettering.h"
#include "game/scene/art/painter.h"

namespace cv::art {
namespace {

using eng::Vec2;

constexpr Ink kSkin = Ink::Hex(0xFFFFFF);
constexpr Ink kSkinShade = Ink::Hex(0xDCE3F0);

}  // namespace

eng::Bitmap HandSprite(int size) {
  Painter p(size, size);
  const float u = static_cast<float>(size) / 128.0f;
  // Maps the 128-unit layout to pixels; lengths such as radii must be multiplied by `u`
  // themselves.
  auto g = [u](float x, float y) { return Vec2(x, y) * u; };
  const Shape finger = Capsule(g(54, 112), g(54, 58), 10 * u);
  const Shape knuckles = Union(Union(Capsule(g(70, 66), g(70, 52), 10 * u), Capsule(g(86, 62), g(86, 48), 10 * u)),
                               Capsule(g(100, 56), g(100, 44), 9 * u));
  const Shape palm = RoundedBox(g(76, 34), g(30, 26), 16 * u);
  const Shape thumb = Capsule(g(48, 44), g(30, 62), 10 * u);
  // Joins six parts into one silhouette, so the outline runs round the whole hand and not round
  // each finger.
  const Shape hand = Baked(Union(Union(finger, knuckles), Union(palm, thumb)), size, size);
  p.Fill(Move(Grow(hand, 3 * u), {3 * u, -5 * u}), kOutline.WithAlpha(0.3f), 7 * u);
  // Goes over the shadow and under the body, which leaves a 4-unit band showing.
  p.Fill(Grow(hand, 4 * u), kOutline);
  p.Fill(hand, Vertical(kSkin, kSkinShade, 112 * u, 8 * u));
  // Creases between the folded fingers and under the thumb.
  for (float x : {62.0f, 78.0f, 93.0f}) p.Fill(Capsule(g(x, 56), g(x, 46), 1.5f * u), kOutline.WithAlpha(0.55f));
  p.Fill(Capsule(g(46, 40), g(58, 30), 1.5f * u), kOutline.WithAlpha(0.45f));
  p.Fill(Capsule(g(54, 108), g(54, 100), 4 * u), kWhite.WithAlpha(0.6f), 3 * u);
  return p.Finish();
}

eng::Bitmap PraiseSprite(std::string_view word, Ink top, Ink bottom, int width, int height) {
  Painter p(width, height);
  const float margin = static_cast<float>(height) * 0.16f;
  constexpr float kWeight = 1.6f;
  // One margin lies below the letters; the other two leave room above for the arch and the rim. At
  // height 100 the letters are 52 high and the arch adds about 9, reaching y 77.
  float letterHeight = static_cast<float>(height) - 3 * margin;
  const float wide = LetteredWidth(word, letterHeight, kWeight);
  const float room = static_cast<float>(width) - 2 * margin;
  // Only ever shrinks, so a short word keeps its full height; the width is measured again below to
  // centre the final size.
  if (wide > room) letterHeight *= room / wide;
  const float arch = letterHeight * 0.18f;
  const Vec2 origin{(static_cast<float>(width) - LetteredWidth(word, letterHeight, kWeight)) / 2, margin};
  const Shape letters = Baked(LetteredWord(word, origin, letterHeight, kWeight, arch), width, height);
  // Rim and shadow sizes are set for letters 60 pixels high and scale with them.
  const float unit = letterHeight / 60.0f;
  const float topY = origin.y + letterHeight + arch, bottomY = origin.y;
  p.Fill(Move(Grow(letters, 7 * unit), {0, -6 * unit}), kOutline.WithAlpha(0.4f), 8 * unit);
  // White reaches 7 units out and the dark rim over it 4, so a 3-unit white band stays visible.
  p.Fill(Grow(letters, 7 * unit), kWhite);
  p.Fill(Grow(letters, 4 * unit), bottom.Shade(-0.45f));
  p.Fill(letters, Vertical(top, bottom, topY, bottomY));
  // This is the area kept free of shine: cutting it from the letters below leaves a light edge,
  // widest at the top and right.
  const Shape gloss = Intersect(Grow(letters, -2 * unit), Move(letters, {-2 * unit, -4 * unit}));
  // Cutting away a copy moved up by 4 units leaves the lower edges of the strokes, which are
  // darkened.
  p.Fill(Subtract(letters, Move(letters, {0, 4 * unit})), bottom.Shade(-0.25f));
  p.Fill(Subtract(Grow(letters, -1.5f * unit), gloss), kWhite.WithAlpha(0.35f));
  return p.Finish();
}

eng::Bitmap SoftDotParticle(int size) {
  Painter p(size, size);
  const float r = static_cast<float>(size) / 2;
  p.Fill(Circle(p.Centre(), r * 0.55f), kWhite.WithAlpha(0.9f), r * 0.9f);
  return p.Finish();
}

eng::Bitmap SparkleParticle(int size) {
  Painter p(size, size);
  const float r = static_cast<float>(size) / 2;
  p.Fill(Circle(p.Centre(), r * 0.2f), kWhite.WithAlpha(0.5f), r * 0.8f);
  // Painted over the faint halo; the small inner radius makes four thin rays, the first straight
  // up, ending just inside the image.
  p.Fill(Star(p.Centre(), r * 0.95f, r * 0.22f, 4), kWhite, 1.5f);
  return p.Finish();
}

eng::Bitmap ConfettiParticle(int size) {
  Painter p(size, size);
  const float r = static_cast<float>(size) / 2;
  p.Fill(RoundedBox(p.Centre(), {r * 0.85f, r * 0.45f}, r * 0.15f), kWhite);
  p.Fill(RoundedBox(p.Centre() + Vec2(0, r * 0.15f), {r * 0.75f, r * 0.12f}, r * 0.1f), kWhite.WithAlpha(0.5f));
  return p.Finish();
}

eng::Bitmap CoinParticle(int size) { return CoinIcon(size); }

}  // namespace cv::art
