/*
 * Turns recorded analytics calls into JSON: one object for each call, or an array of those objects
 * in the order given.
 */
#include "game/services/publisher/analytics_record_json.h"

namespace cv {

nlohmann::json AnalyticsRecordJson(const AnalyticsRecord& record) {
  // Made an object up front, so a call without parameters gives {} and not null.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [name, value] : record.params) {
    const std::string& key = name;  // clang 14 (the web build) cannot capture a structured binding
    std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
  }
  nlohmann::json line = {{"name", record.name}, {"level", record.level}, {"params", std::move(params)}};
  if (!record.originalLevelId.empty()) line["originalLevelId"] = record.originalLevelId;
  return line;
}

nlohmann::json AnalyticsRecordsJson(const std::vector<AnalyticsRecord>& records) {
  // Likewise an empty list gives [].
  nlohmann::json all = nlohmann::json::array();
  for (const AnalyticsRecord& record : records) all.push_back(AnalyticsRecordJson(record));
  return all;
}

}  // namespace cv
