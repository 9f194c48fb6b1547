#pragma once
#include <vector>

#include "game/level/level_object_data.h"

namespace cv {

// Stored with a level; no rule reads it.
enum class DifficultyLevel { Normal = 0, Hard = 1, VeryHard = 2 };

// "corvalle.LevelDesign+NutIdControl": the colours of one offered stack, bottom first.
struct NutIdControl {
  std::vector<int> nutIds;
};

// "corvalle.LevelDesign+ActiveNutIds": the palette of random stacks.
struct ActiveNutIds {
  std::vector<int> activeNutIds;
};

// "corvalle.LevelDesign+GoalHandler"
struct GoalHandler {
  int nutId = 0;
  int count = 0;
};

// "corvalle.LevelDesign+RainbowHandler"
struct RainbowHandler {
  bool enableRainbowMode = false;
  int rainbowCount = 0;
};

// "corvalle.LevelDesignData": the spawn sequence, palette and goals.
struct LevelDesignData : LevelObjectData {
  std::vector<NutIdControl> nutIdsHandler;
  ActiveNutIds activeNutIds;
  std::vector<GoalHandler> goalHandler;
  RainbowHandler rainbowHandler;
  DifficultyLevel difficultyLevel = DifficultyLevel::Normal;

  // Set by the reader, never written: without it the template's value stays.
  bool hasRainbowHandler = true;
};

}  // namespace cv
