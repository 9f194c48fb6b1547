#pragma once
#include "engine/scene/component.h"

namespace eng {
class SpriteRenderer;
}

namespace cv {

// One praise sprite.
class Combo : public eng::Component {
 public:
  eng::SpriteRenderer* spriteRenderer = nullptr;
  bool isReady = true;  // free to be shown

  void Show(float x, float y, float z);
  void Close();
};

}  // namespace cv
