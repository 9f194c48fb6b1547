#pragma once
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace eng {

class RectTransform;

// Something drawn on a canvas. Its RectTransform (on the same object) is its
// area; a raycast target is what the pointer can hit.
class Graphic : public Component {
 public:
  Color color = Color::White;
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
};

}  // namespace eng
