#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "game/services/publisher/jsonl_analytics_client.h"

namespace cv {

// The JSON form of a call, as written to events.jsonl and shown in the
// automation state: name, level, params (and originalLevelId for the level
// calls). Integer parameters stay numbers, text parameters strings.
nlohmann::json AnalyticsRecordJson(const AnalyticsRecord& record);
nlohmann::json AnalyticsRecordsJson(const std::vector<AnalyticsRecord>& records);

}  // namespace cv
