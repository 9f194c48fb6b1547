#pragma once
#include <limits>

#include "engine/core/math.h"

namespace gles {

// An axis-aligned box grown around points; empty until the first.
struct BoundingBox {
  eng::Vec3 min{std::numeric_limits<float>::max()};
  eng::Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(eng::Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Add(const BoundingBox& box) {
    if (box.IsEmpty()) return;
    Add(box.min);
    Add(box.max);
  }
  bool IsEmpty() const { return min.x > max.x; }

  // The box around the eight corners of [low, high] moved by `transform`.
  static BoundingBox Around(eng::Vec3 low, eng::Vec3 high, const eng::Mat4& transform) {
    BoundingBox box;
    for (int i = 0; i < 8; ++i)
      box.Add(
          eng::Vec3(transform * eng::Vec4(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z, 1)));
    return box;
  }
};

}  // namespace gles
