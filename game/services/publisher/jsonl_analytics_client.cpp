/*
 * Each analytics call is turned into a record, which Append writes to the file as a line of JSON
 * and then keeps in memory. The level calls share one helper that builds their record and differ
 * in the name they pass. A failed write affects neither the caller nor the kept records.
 */
#include "game/services/publisher/jsonl_analytics_client.h"

#include <fstream>

#include "engine/core/log.h"
#include "game/services/publisher/analytics_record_json.h"

namespace cv {
namespace {

// Null parameters are read as none, so the record always holds its own copy.
EventParameters ParamsOf(const EventParameters* parameters) { return parameters ? *parameters : EventParameters{}; }

AnalyticsRecord LevelCall(const char* name, int level, const std::string& originalLevelId,
                          const EventParameters* parameters) {
  return {name, level, ParamsOf(parameters), originalLevelId};
}

}  // namespace

JsonlAnalyticsClient::JsonlAnalyticsClient(std::filesystem::path file) : file_(std::move(file)) {}

void JsonlAnalyticsClient::LevelStarted(int level, const std::string& originalLevelId,
                                        const EventParameters* parameters) {
  Append(LevelCall("level_started", level, originalLevelId, parameters));
}

void JsonlAnalyticsClient::LevelCompleted(int level, const std::string& originalLevelId,
                                          const EventParameters* parameters) {
  Append(LevelCall("level_completed", level, originalLevelId, parameters));
}

void JsonlAnalyticsClient::LevelFailed(int level, const std::string& originalLevelId,
                                       const EventParameters* parameters) {
  Append(LevelCall("level_failed", level, originalLevelId, parameters));
}

void JsonlAnalyticsClient::Event(const std::string& type, int level, const EventParameters* parameters) {
  // The empty last field makes the JSON form leave out originalLevelId.
  Append({type, level, ParamsOf(parameters), {}});
}

// The game sends no transactions; one still lands in the log under its own
// name so nothing the client is asked to do goes unseen.
void JsonlAnalyticsClient::Transaction(const std::string& type, int level, int64_t amount, int64_t currency,
                                       const std::string& transactionId) {
  EventParameters params{{"type", type}, {"amount", amount}, {"currency", currency}, {"transaction_id", transactionId}};
  Append({"transaction", level, std::move(params), {}});
}

void JsonlAnalyticsClient::Append(AnalyticsRecord record) {
  // The line is written first because the next statement moves the record away.
  if (!file_.empty()) WriteLine(AnalyticsRecordJson(record).dump());
  records_.push_back(std::move(record));
}

void JsonlAnalyticsClient::WriteLine(const std::string& line) {
  // The file is opened anew for each line, in append mode, so lines of earlier runs stay. Binary
  // mode keeps the line end a single '\n' on Windows too.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line << '\n';
  // Without the flush a failed write could go unnoticed until the stream closes, after the check
  // below.
  out.flush();
  if (out) return;
  if (!reportedWriteError_)
    eng::Log::Error("Analytics: cannot write " + file_.string() + "; events are kept in memory only");
  // Never reset: later calls still try the file, but log no further error.
  reportedWriteError_ = true;
}

}  // namespace cv
