#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/level/level_json_data.h"

namespace cv {

// Reads and writes level texts with type names on every object: records
// carry "$type" first, lists are {"$type", "$values"}.
class LevelJson {
 public:
  // Null when the text is not a level (logged); unknown members are ignored.
  static std::unique_ptr<LevelJsonData> Read(const std::string& text);
  // Indented, every record and list with its type name, exactly the listed members.
  static std::string Write(const LevelJsonData& level);
  // The same for records held elsewhere (the export reads them off the scene).
  static std::string Write(int levelId, const std::vector<const LevelObjectData*>& allObjects);
};

}  // namespace cv
