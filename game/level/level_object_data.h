#pragma once
#include "engine/core/math.h"

namespace cv {

// One placed object of a level file (JSON type "LevelObjectData"): the
// template it is made from and its transform. Bolts and the level-design
// object extend it. Member names are the file's.
struct LevelObjectData {
  virtual ~LevelObjectData() = default;

  int objectId = 0;
  eng::Vec3 Position{0.0f};
  eng::Vec3 Rotation{0.0f};  // world Euler angles, degrees
  eng::Vec3 Scale{1.0f};
};

}  // namespace cv
