/*
 * Draws the white mark for a symbol id: SymbolMark turns the id into a NutSymbol, Mark builds that
 * symbol's outline from a centre and a radius, and a Painter fills it into a square bitmap.
 * Outlines are fractions of the radius with y pointing up, so they scale with the image. An id out
 * of range, or a symbol without an outline, gives no bitmap.
 */
#include "game/scene/art/symbol_images.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/scene/art/painter.h"
#include "game/scene/nut_symbol.h"

namespace cv::art {
namespace {

using eng::Vec2;

Shape Question(Vec2 c, float r) {
  std::vector<Vec2> hook;
  for (int i = 0; i <= 10; ++i) {
    // The angle falls from 180 degrees at i = 0 to -45 degrees at i = 10 in steps of 22.5, so the
    // bow runs from the left over the top to the lower right, where the stem takes over.
    const float a = std::numbers::pi_v<float> * (1.0f - 1.25f * static_cast<float>(i) / 10.0f);
    hook.push_back(c + Vec2(0, r * 0.35f) + r * 0.45f * Vec2(std::cos(a), std::sin(a)));
  }
  hook.push_back(c + Vec2(0, -r * 0.25f));
  return Union(Stroke(std::move(hook), r * 0.14f), Circle(c + Vec2(0, -r * 0.7f), r * 0.16f));
}

Shape Mark(NutSymbol symbol, Vec2 c, float r) {
  // 0.7071 is about 1 / sqrt(2), so d is a diagonal offset of length r; the strokes below scale it
  // to set half their length.
  const Vec2 d{r * 0.7071f, r * 0.7071f};
  switch (symbol) {
    case NutSymbol::Circle: return Circle(c, r * 0.8f);
    case NutSymbol::Triangle: return Grow(RegularPolygon(c - Vec2(0, r * 0.15f), r * 0.8f, 3, 90), r * 0.08f);
    case NutSymbol::Square: return RoundedBox(c, Vec2(r * 0.72f), r * 0.12f);
    case NutSymbol::Diamond: return Grow(RegularPolygon(c, r * 0.85f, 4, 90), r * 0.05f);
    case NutSymbol::Star: return Grow(Star(c, r * 0.95f, r * 0.42f, 5), r * 0.04f);
    case NutSymbol::Plus: return Union(RoundedBox(c, {r * 0.85f, r * 0.28f}, r * 0.1f), RoundedBox(c, {r * 0.28f, r * 0.85f}, r * 0.1f));
    case NutSymbol::Heart: return Heart(c, r * 1.75f);
    case NutSymbol::Ring: return Ring(c, r * 0.65f, r * 0.2f);
    case NutSymbol::Hexagon: return Grow(RegularPolygon(c, r * 0.82f, 6, 0), r * 0.04f);
    case NutSymbol::Cross: return Union(Capsule(c - d * 0.85f, c + d * 0.85f, r * 0.2f),
                         Capsule(c + Vec2(-d.x, d.y) * 0.85f, c + Vec2(d.x, -d.y) * 0.85f, r * 0.2f));
    // The smaller disc is shifted up and right far enough to break through the rim, leaving a
    // crescent that is thickest at the lower left.
    case NutSymbol::Moon: return Subtract(Circle(c, r * 0.82f), Circle(c + Vec2(r * 0.42f, r * 0.3f), r * 0.72f));
    case NutSymbol::Drop:
      return Union(Circle(c - Vec2(0, r * 0.3f), r * 0.55f),
                   Polygon({c + Vec2(0, r * 0.95f), c + Vec2(-r * 0.5f, -r * 0.1f), c + Vec2(r * 0.5f, -r * 0.1f)}));
    case NutSymbol::Question: return Question(c, r);
    case NutSymbol::Joker: return Union(Grow(Star(c, r * 0.95f, r * 0.22f, 4), r * 0.04f), Circle(c, r * 0.3f));
    case NutSymbol::Missing:
      return Union(Capsule(c + Vec2(0, r * 0.75f), c + Vec2(0, -r * 0.2f), r * 0.17f),
                   Circle(c - Vec2(0, r * 0.68f), r * 0.18f));
    case NutSymbol::Refused: return Union(Ring(c, r * 0.72f, r * 0.14f), Capsule(c - d * 0.6f, c + d * 0.6f, r * 0.14f));
    case NutSymbol::None: return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<eng::Bitmap> SymbolMark(int symbolId, int size) {
  Painter p(size, size);
  // Checked before the cast, so an id such as -1 or kSymbolCount never becomes a NutSymbol.
  if (symbolId < 0 || symbolId >= kSymbolCount) return std::nullopt;
  const Shape mark = Mark(static_cast<NutSymbol>(symbolId), p.Centre(), static_cast<float>(size) * 0.45f);
  if (!mark) return std::nullopt;
  p.Fill(mark, kWhite);
  return p.Finish();
}

}  // namespace cv::art
