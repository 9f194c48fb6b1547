#pragma once
#include <vector>

namespace cv {

// The entry of a per-level remote list for a zero-based level number: the
// level's own entry, the last one past the end, 100 for an empty list. The
// completed screen's reward and the failed screen's revive price read
// their lists this way.
int LevelListValue(const std::vector<int>& values, int levelNumber);

}  // namespace cv
