#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace cv {

// Snaps a cell to the board's grid while a level is laid out by hand; it
// does nothing during play.
class HexaGrid : public eng::Component {
 public:
  float tileSize = 1;
  eng::Vec3 tileOffset{0.0f};
  bool isEditing = false;  // set by the layout tool, never in play

  void Update() override;
  // x to a multiple of tileSize, z to a multiple of 0.25, y to tileOffset.y;
  // exact halves go to the even step.
  static eng::Vec3 Snap(eng::Vec3 localPosition, float tileSize, eng::Vec3 tileOffset);
};

}  // namespace cv
