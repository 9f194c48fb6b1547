/*
 * Cuts the type name out of "$type": "LevelObjectData, Corvalle" gives "LevelObjectData", and a
 * text without a comma is taken whole, since substr accepts npos.
 */
#include "game/level/level_type_names.h"

namespace cv {

std::string level_type::Of(const nlohmann::json& record) {
  const auto it = record.find("$type");
  if (it == record.end() || !it->is_string()) return "";
  const std::string& text = it->get_ref<const std::string&>();
  const std::string name = text.substr(0, text.find(','));
  const size_t first = name.find_first_not_of(' ');
  const size_t last = name.find_last_not_of(' ');
  return first == std::string::npos ? "" : name.substr(first, last - first + 1);
}

}  // namespace cv
