#pragma once
#include <string>
#include <vector>

#include "game/level/level_json_data.h"

namespace cv {

// Every problem that keeps a level from being played as written, one
// readable line each (empty when the level is sound): no level-design record
// or more than one, an empty palette, a bolt of no known capacity or with
// more nuts than it holds, a save id used twice, colour ids outside the
// colour table (0 to colorCount - 1, and the joker), hidden positions outside
// a bolt's nuts, spawn stacks of no nuts or more than 5, a level id below 1.
std::vector<std::string> FindLevelProblems(const LevelJsonData& level, int colorCount);

}  // namespace cv
