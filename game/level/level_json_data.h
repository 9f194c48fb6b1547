#pragma once
#include <memory>
#include <vector>

#include "game/level/level_object_data.h"

namespace cv {

// The root of a level file ("LevelJsonData"). Each element of allObjects is
// of its concrete record type (LevelObjectData, BoltData, LevelDesignData).
struct LevelJsonData {
  int level_id = 0;
  std::vector<std::unique_ptr<LevelObjectData>> allObjects;
};

}  // namespace cv
