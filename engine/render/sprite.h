#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace eng {

// A flat image drawn by a SpriteRenderer. The pixels come from a procedural
// image that a front end builds from `imageId`.
struct Sprite {
  std::string name;
  Vec2 pixelSize{100, 100};
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 across the image, from its bottom-left
  std::string imageId;

  // Size in world units (the pixel size when pixelsPerUnit is not positive).
  Vec2 WorldSize() const { return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : pixelSize; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng
