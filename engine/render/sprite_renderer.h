#pragma once
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace eng {

// Draws a sprite tinted by `color`; higher sorting orders draw on top.
class SpriteRenderer : public Component {
 public:
  SpritePtr sprite;
  Color color = Color::White;
  int sortingOrder = 0;
  bool flipX = false;
};

}  // namespace eng
