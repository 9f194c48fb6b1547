#include "game/scene/art/emboss.h"

#include <algorithm>

namespace cv::art {
namespace {

// The shape's vertical extent, sampled down the middle column and a few
// others: enough to spread the body's light from its top to its bottom.
eng::Vec2 VerticalExtent(const Painter& painter, const Shape& shape) {
  float top = 0, bottom = painter.Size().y;
  bool any = false;
  for (float x = 0.5f; x < painter.Size().x; x += painter.Size().x / 16)
    for (float y = 0.5f; y < painter.Size().y; y += 1) {
      if (shape({x, y}) > 0) continue;
      top = any ? std::max(top, y) : y;
      bottom = any ? std::min(bottom, y) : y;
      any = true;
    }
  return any ? eng::Vec2(top, bottom) : eng::Vec2(painter.Size().y, 0);
}

}  // namespace

void PaintRaised(Painter& painter, const Shape& exact, Ink body, float unit) {
  const Shape shape = Baked(exact, painter.Width(), painter.Height());
  const eng::Vec2 extent = VerticalExtent(painter, shape);
  const float top = extent.x, bottom = extent.y;
  painter.Fill(Move(Grow(shape, 2 * unit), {0, -4 * unit}), kOutline.WithAlpha(0.35f), 6 * unit);
  painter.Fill(Grow(shape, 3.5f * unit), kOutline);
  painter.Fill(shape, Vertical(body.Shade(0.18f), body.Shade(-0.22f), top, bottom));
  // The lower lip: a darker band that makes the body read as a raised slab.
  painter.Fill(Subtract(shape, Move(shape, {0, 5 * unit})), body.Shade(-0.38f).WithAlpha(0.85f));
  const float glossTop = top - 4 * unit, glossBottom = top - (top - bottom) * 0.45f;
  const Shape gloss = Intersect(Grow(shape, -4 * unit), [glossBottom](eng::Vec2 p) { return glossBottom - p.y; });
  painter.Fill(gloss, Vertical(kWhite.WithAlpha(0.45f), kWhite.WithAlpha(0.05f), glossTop, glossBottom), 2 * unit);
}

void PaintInset(Painter& painter, const Shape& exact, Ink body, float unit) {
  const Shape shape = Baked(exact, painter.Width(), painter.Height());
  painter.Fill(Move(shape, {0, -1.5f * unit}), body.Shade(0.45f).WithAlpha(0.8f), 1.5f * unit);
  painter.Fill(shape, body.Shade(-0.55f));
}

}  // namespace cv::art
