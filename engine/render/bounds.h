#pragma once
#include "engine/core/math.h"

namespace eng {

// An axis-aligned box in a mesh's own space.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool operator==(const Bounds&) const = default;
};

}  // namespace eng
