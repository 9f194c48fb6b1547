#pragma once
#include "game/level/bolt_data.h"
#include "game/level/placed_object.h"

namespace cv {

// A bolt template's record. The template's own values are the defaults of
// every member; Bolt reads it through GetData.
class PlacedBolt : public PlacedObject {
 public:
  BoltData data;

  BoltData& GetData() { return data; }
  // boltType, activeNuts and prefsId always; the other members where present.
  void Apply(const LevelObjectData& record) override;
  LevelObjectData& Record() override { return data; }
};

}  // namespace cv
