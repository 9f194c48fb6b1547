/*
 * Overlays a level-design record on the template's data, replacing its lists whole rather than
 * appending. A record of another type changes only the transform.
 */
#include "game/level/placed_level_design.h"

namespace cv {

void PlacedLevelDesign::Apply(const LevelObjectData& record) {
  if (const auto* design = dynamic_cast<const LevelDesignData*>(&record)) {
    data.nutIdsHandler = design->nutIdsHandler;
    data.activeNutIds = design->activeNutIds;
    data.goalHandler = design->goalHandler;
    data.difficultyLevel = design->difficultyLevel;
    if (design->hasRainbowHandler) data.rainbowHandler = design->rainbowHandler;
  }
  ApplyTransform(record);
}

}  // namespace cv
