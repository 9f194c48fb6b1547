#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace cv {

// The level texts of a folder, placed by id: every *.json file is read and
// entry k - 1 holds the text whose "level_id" is k. An id no file has leaves
// an empty entry (a gap the funnels skip). Two files with one id are an error
// naming both; the first by file name is kept. Files that are not levels, or
// whose id is below 1 or beyond kMaxLevelId, are logged and left out.
std::vector<std::string> LoadLevelTexts(const std::filesystem::path& dir);

inline constexpr int kMaxLevelId = 100000;

// The texts of this run's content folder (GameContent::Current().levelsDir),
// read at the first call of the run: the scene's LevelManager.LevelJSONs.
const std::vector<std::string>& RunLevelTexts();

}  // namespace cv
