#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/services/analytics_client.h"

namespace cv {

// One analytics call as it was made; the level calls are named
// "level_started", "level_completed" and "level_failed" and carry the
// level as text in originalLevelId.
struct AnalyticsRecord {
  std::string name;
  int level = 0;
  EventParameters params;
  std::string originalLevelId;  // level calls only
};

// The local stand-in for the publisher's analytics: every call is appended
// as one JSON line to a file (events.jsonl in the data folder) and kept for
// the automation state. A file that cannot be written is logged once; the
// calls are still kept. An empty path keeps the calls without a file.
class JsonlAnalyticsClient final : public AnalyticsClient {
 public:
  explicit JsonlAnalyticsClient(std::filesystem::path file);

  void LevelStarted(int level, const std::string& originalLevelId, const EventParameters* parameters) override;
  void LevelCompleted(int level, const std::string& originalLevelId, const EventParameters* parameters) override;
  void LevelFailed(int level, const std::string& originalLevelId, const EventParameters* parameters) override;
  void Event(const std::string& type, int level, const EventParameters* parameters) override;
  void Transaction(const std::string& type, int level, int64_t amount, int64_t currency,
                   const std::string& transactionId) override;

  const std::vector<AnalyticsRecord>& Records() const { return records_; }

 private:
  void Append(AnalyticsRecord record);
  void WriteLine(const std::string& line);

  std::filesystem::path file_;
  std::vector<AnalyticsRecord> records_;
  bool reportedWriteError_ = false;
};

}  // namespace cv
