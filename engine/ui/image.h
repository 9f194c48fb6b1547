#pragma once
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial360
// from the Bottom, Right, Top or Left edge's middle.
enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite on a canvas, tinted by `color`. A Filled image shows only the
// fillAmount (0..1) part of itself, grown from the fill origin.
class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1;
};

}  // namespace eng
