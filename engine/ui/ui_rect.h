#pragma once
#include "engine/core/math.h"

namespace eng {

// An axis-aligned rectangle of the UI plane, y up, from its lower-left corner.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  static UiRect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // Edges included, so a point on the border of two touching rects hits both.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }

  bool operator==(const UiRect&) const = default;
};

}  // namespace eng
