#pragma once
#include <string>
#include <string_view>

namespace cv {

// Keys of per-level saved state: they end with the stored level number in
// decimal, so a level's state is read back only when that number is built
// again.
class LevelPrefKey {
 public:
  // word + level number, e.g. "currentNutCount3".
  static std::string ForLevel(std::string_view word);
  // save id + word + level number, e.g. "7boltData3".
  static std::string ForSaveId(int saveId, std::string_view word);
};

}  // namespace cv
