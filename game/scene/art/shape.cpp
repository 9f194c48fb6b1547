/*
 * Makes shapes as closures that return a signed distance for a point, and combines them by
 * wrapping closures in closures. Each closure owns its operands and points, so a shape outlives
 * the arguments it was made from, but one sample of a combined shape runs through its whole tree.
 * Baked cuts that cost by replacing the tree with a grid of samples. The combining functions rely
 * on negative meaning inside, so a new primitive must keep that sign.
 */
#include "game/scene/art/shape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace cv::art {
namespace {

using eng::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// `h` is how far along a-b the nearest point lies, held to 0..1 so that the ends are round. From
// (0,0) to (10,0), the point (13,4) gives 1.3, held to 1, and a distance of 5. Equal ends give h =
// 0, the distance to that one point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float length2 = glm::dot(ba, ba);
  const float h = length2 > 0 ? std::clamp(glm::dot(pa, ba) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

float Dot2(Vec2 v) { return glm::dot(v, v); }

}  // namespace

Shape Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
  // A scaled circle: exact on the axes, close enough near the edge for
  // anti-aliasing, which is all a painted ellipse needs.
  const float scale = std::min(radii.x, radii.y);
  return [=](Vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * scale; };
}

Shape RoundedBox(Vec2 centre, Vec2 half, float radius) {
  // A larger radius would pass the middle of the box, so it stops at the smaller half size, where
  // the short sides become half circles.
  radius = std::min(radius, std::min(half.x, half.y));
  return [=](Vec2 p) {
    // Folds the point into one quadrant and measures from the centre of the corner's arc. With
    // half (10, 6) and radius 2, an offset of (11, 8) gives q (3, 4) and a distance of 5 - 2 = 3;
    // the centre gives q (-8, -4) and -4 - 2 = -6.
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Stroke(std::vector<Vec2> points, float radius) {
  return [points = std::move(points), radius](Vec2 p) {
    // With no points this stays huge, so an empty stroke covers nothing.
    float best = 1e9f;
    for (size_t i = 0; i + 1 < points.size(); ++i) best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
    // A single point has no segment, so it is drawn as a dot.
    if (points.size() == 1) best = glm::length(p - points[0]);
    return best - radius;
  };
}

Shape Polygon(std::vector<Vec2> points) {
  // The distance to the nearest edge, signed by the crossing rule.
  return [points = std::move(points)](Vec2 p) {
    if (points.empty()) return 1e9f;
    float d = Dot2(p - points[0]);
    float sign = 1;
    // `j` trails `i` and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
      const Vec2 e = points[j] - points[i], w = p - points[i];
      // The 1e-12 floor keeps a repeated point, an edge of no length, from dividing by zero.
      const Vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
      d = std::min(d, Dot2(b));
      const bool c1 = p.y >= points[i].y, c2 = p.y < points[j].y, c3 = e.x * w.y > e.y * w.x;
      // Flips the sign for each edge crossed at the point's height on one side of it, so an odd
      // count ends up inside. Taking one end with >= and the other with < counts a shared corner
      // once, and the two cases serve both windings.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Shape RegularPolygon(Vec2 centre, float radius, int sides, float startDegrees) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    // `radius` reaches the corners, not the sides; a start of 0 puts the first corner on +x.
    const float a = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * kPi / 180.0f;
    corners.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(corners));
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate outer and inner, starting with an outer one straight up; 4 points give 8
    // corners 45 degrees apart.
    const float a = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    corners.push_back(centre + r * Vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(corners));
}

Shape Heart(Vec2 centre, float size) {
  // A unit heart from y 0 (tip) to about y 1.1, x within +-0.6, centred here.
  return [=](Vec2 pixel) {
    Vec2 p = (pixel - centre) / size * 0.95f + Vec2(0, 0.52f);
    // The heart is symmetric, so only its right half is worked out. Above the line x + y = 1 the
    // nearest edge is the lobe's arc; below it, the notch at (0, 1) or the straight side x = y,
    // with the inside where x < y.
    p.x = std::abs(p.x);
    float d;
    if (p.y + p.x > 1.0f)
      d = std::sqrt(Dot2(p - Vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    else
      d = std::sqrt(std::min(Dot2(p - Vec2(0.0f, 1.0f)), Dot2(p - 0.5f * std::max(p.x + p.y, 0.0f) * Vec2(1)))) *
          (p.x - p.y < 0 ? -1.0f : 1.0f);
    // Undoes the scaling above, so the result is in pixels again.
    return d * size / 0.95f;
  };
}

Shape Ring(Vec2 centre, float radius, float halfThickness) {
  return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfThickness; };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
  // Negating `cut` swaps its inside and outside, so the larger value is negative only inside
  // `from` and outside `cut`.
  return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
  // The edge is exact, but outside a corner the value can be too small: for the quarter plane x <
  // 0, y < 0 the point (3, 4) gives 4, not 5. Growing the result therefore keeps such a corner
  // sharp.
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape shape, float amount) {
  return [shape = std::move(shape), amount](Vec2 p) { return shape(p) - amount; };
}

Shape Move(Shape shape, Vec2 offset) {
  return [shape = std::move(shape), offset](Vec2 p) { return shape(p - offset); };
}

Shape Rotate(Shape shape, Vec2 pivot, float degrees) {
  // The sample point is turned backwards instead of the shape, hence the minus. At 90 degrees a
  // point above the pivot reads the shape to its right.
  const float a = -degrees * kPi / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  return [shape = std::move(shape), pivot, c, s](Vec2 p) {
    const Vec2 d = p - pivot;
    return shape(pivot + Vec2(c * d.x - s * d.y, s * d.x + c * d.y));
  };
}

Shape Baked(const Shape& shape, int width, int height, int margin) {
  struct Grid {
    int columns, rows, margin;
    std::vector<float> values;
    // Clamping lets the blend below ask for x + 1 or y + 1 at the last sample; the grid must have
    // at least one row and column.
    float At(int x, int y) const {
      x = std::clamp(x, 0, columns - 1);
      y = std::clamp(y, 0, rows - 1);
      return values[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)];
    }
  };
  // Shared, so copies of the returned shape use one grid instead of copying its samples.
  auto grid = std::make_shared<Grid>();
  grid->columns = width + 2 * margin;
  grid->rows = height + 2 * margin;
  grid->margin = margin;
  grid->values.resize(static_cast<size_t>(grid->columns) * static_cast<size_t>(grid->rows));
  // Only near the edge do layers tell distances apart; a block well away
  // from it takes its centre's distance, moved by how far each sample is
  // from that centre (never nearer to the edge than the truth).
  constexpr int kBlock = 8;
  // Half a block's diagonal, about 5.66, plus 24: with true distances, a sample within 24 pixels
  // of the edge is then worked out exactly.
  constexpr float kNear = kBlock * 0.7072f + 24;
  for (int by = 0; by < grid->rows; by += kBlock)
    for (int bx = 0; bx < grid->columns; bx += kBlock) {
      const Vec2 centre{static_cast<float>(bx - margin) + kBlock / 2.0f, static_cast<float>(by - margin) + kBlock / 2.0f};
      const float d = shape(centre);
      for (int y = by; y < std::min(by + kBlock, grid->rows); ++y)
        for (int x = bx; x < std::min(bx + kBlock, grid->columns); ++x) {
          const Vec2 p{static_cast<float>(x - margin) + 0.5f, static_cast<float>(y - margin) + 0.5f};
          const float away = glm::length(p - centre);
          grid->values[static_cast<size_t>(y) * static_cast<size_t>(grid->columns) + static_cast<size_t>(x)] =
              std::abs(d) < kNear ? shape(p) : d > 0 ? d - away : d + away;
        }
    }
  return [grid](Vec2 p) {
    // Grid coordinates, where sample (i, j) sits at i, j.
    const Vec2 g = p - Vec2(0.5f) + Vec2(static_cast<float>(grid->margin));
    // The four samples round the point are blended. With a margin of 16, pixel centre (0.5, 0.5)
    // falls on sample (16, 16) and returns it unchanged.
    const Vec2 inside = glm::clamp(g, Vec2(0), Vec2(static_cast<float>(grid->columns - 1), static_cast<float>(grid->rows - 1)));
    const int x = static_cast<int>(std::floor(inside.x)), y = static_cast<int>(std::floor(inside.y));
    const float fx = inside.x - static_cast<float>(x), fy = inside.y - static_cast<float>(y);
    const float bottom = grid->At(x, y) * (1 - fx) + grid->At(x + 1, y) * fx;
    const float top = grid->At(x, y + 1) * (1 - fx) + grid->At(x + 1, y + 1) * fx;
    // Beyond the grid the shape is at least that much further away.
    return bottom * (1 - fy) + top * fy + glm::length(g - inside);
  };
}

}  // namespace cv::art
