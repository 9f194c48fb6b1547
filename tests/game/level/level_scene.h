#pragma once
#include <string>
#include <vector>

#include "game/level/level_manager.h"

namespace cv::test {

// A game scene as far as the level flow needs: the colour table (10
// colours), the remote tunables (read from the current remote values) and
// the level manager with its level editor and the test templates, holding
// `texts`.
LevelManager* MakeLevelScene(const std::vector<std::string>& texts);

}  // namespace cv::test
