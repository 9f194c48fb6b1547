/*
 * Picks an unused path for an export and checks export names; it creates no file itself.
 */
#include "game/level/level_export_file.h"

#include "engine/core/log.h"

namespace cv {

std::filesystem::path FreeExportPath(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path path = folder / (name + ".json");
  // If "Level 3.json" and "Level 3_0.json" exist, the loop ends at "Level 3_1.json", so no earlier
  // export is overwritten.
  for (int counter = 0; std::filesystem::exists(path); ++counter) {
    path = folder / (name + "_" + std::to_string(counter) + ".json");
    eng::Log::Error("File exists! Renaming to:" + path.filename().string());
  }
  return path;
}

bool IsSafeExportName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace cv
