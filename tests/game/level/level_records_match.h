#pragma once
#include "game/level/level_json_data.h"

namespace cv::test {

// Expects the same records in the same order, of the same types, with the
// same members (reals within 1e-4).
void ExpectSameLevel(const LevelJsonData& expected, const LevelJsonData& actual);

}  // namespace cv::test
