#include "game/screens/level_list_value.h"

namespace cv {

int LevelListValue(const std::vector<int>& values, int levelNumber) {
  constexpr int kWithoutList = 100;
  if (values.empty()) return kWithoutList;
  // A negative stored level number plays as the first level.
  if (levelNumber < 0) return values.front();
  return levelNumber < static_cast<int>(values.size()) ? values[levelNumber] : values.back();
}

}  // namespace cv
