#pragma once
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace eng {

enum class LightType { Directional };

// A light shining along its object's forward axis, plus the scene's
// ambient colour.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White;
  float intensity = 1;
  Color ambient{0.2f, 0.2f, 0.2f, 1};
  bool shadows = true;
};

}  // namespace eng
