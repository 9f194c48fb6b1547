#pragma once
#include <cmath>
#include <optional>

#include "engine/core/math.h"

namespace eng {

// An affine map of the UI plane: the local point p lands at
// origin + p.x * xAxis + p.y * yAxis. A rect's frame carries its position,
// its rotation about z and its scale, composed up to the screen.
struct UiFrame {
  Vec2 origin{0, 0};
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  // Scale first, then rotation (degrees, counter-clockwise), then the move.
  static UiFrame Placed(Vec2 position, float degrees, Vec2 scale) {
    const float radians = glm::radians(degrees);
    const Vec2 right{std::cos(radians), std::sin(radians)};
    const Vec2 up{-right.y, right.x};
    return {position, right * scale.x, up * scale.y};
  }

  Vec2 Apply(Vec2 point) const { return origin + point.x * xAxis + point.y * yAxis; }
  Vec2 ApplyVector(Vec2 vector) const { return vector.x * xAxis + vector.y * yAxis; }

  // This frame applied after `inner`.
  UiFrame Then(const UiFrame& inner) const {
    return {Apply(inner.origin), ApplyVector(inner.xAxis), ApplyVector(inner.yAxis)};
  }

  // Empty when the frame flattens the plane (a zero scale): nothing maps back.
  std::optional<Vec2> Unapply(Vec2 point) const {
    const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(det) < kEpsilon) return std::nullopt;
    const Vec2 d = point - origin;
    return Vec2{(d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det};
  }
};

}  // namespace eng
