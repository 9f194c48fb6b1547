#pragma once
#include <memory>
#include <string>

#include "engine/render/color.h"

namespace eng {

// How a surface looks. The game changes a look by assigning another shared
// material, so one edit here shows on every renderer that holds it.
struct Material {
  std::string name;
  Color color = Color::White;
  Color emission = Color::Black;
  float metallic = 0;
  float smoothness = 0.5f;
  std::string texture;  // a texture or sprite name; empty for none
  bool transparent = false;
  // A mark the front end may draw over the surface, so that looks are told
  // apart by more than hue (an index into the front end's symbol set); -1
  // for none.
  int symbolId = -1;

  bool HasTexture() const { return !texture.empty(); }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
