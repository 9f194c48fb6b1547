#pragma once
#include "game/level/level_design_data.h"
#include "game/level/placed_object.h"

namespace cv {

// The level-design object's record; LevelDesign reads it through GetData.
class PlacedLevelDesign : public PlacedObject {
 public:
  LevelDesignData data;

  LevelDesignData& GetData() { return data; }
  // Everything but rainbowHandler always; rainbowHandler where present.
  void Apply(const LevelObjectData& record) override;
  LevelObjectData& Record() override { return data; }
};

}  // namespace cv
