#pragma once
#include <string>
#include <vector>

#include "game/level/level_editor.h"

namespace cv::test {

// Template ids of the test scene's level builder.
inline constexpr int kBoltTemplateId = 11;
inline constexpr int kLevelDesignTemplateId = 12;
inline constexpr int kDecorTemplateId = 13;
inline constexpr int kTestColorCount = 10;

// A level written by hand in the file format, bolts numbered 0 to n - 1:
// two bolts (one with a hidden nut and a lock record), a decoration of the
// base type and the level design.
std::string HandWrittenLevel(int levelId = 7);

// The smallest sound level with this id: one bolt and a level design.
std::string MinimalLevel(int levelId);

// The builder's templates: a bolt record holder, a level-design record
// holder and a plain placed object, each on an empty object.
std::vector<LevelTemplate> TestTemplates();

}  // namespace cv::test
