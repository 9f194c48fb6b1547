#pragma once
#include <string>

#include "game/services/event_parameters.h"

namespace cv {

// The analytics side of the publisher's client. Calls are sent and
// forgotten; the game reads nothing back. `parameters` may be null.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  virtual void LevelStarted(int level, const std::string& originalLevelId, const EventParameters* parameters) = 0;
  virtual void LevelCompleted(int level, const std::string& originalLevelId, const EventParameters* parameters) = 0;
  virtual void LevelFailed(int level, const std::string& originalLevelId, const EventParameters* parameters) = 0;
  virtual void Event(const std::string& type, int level, const EventParameters* parameters) = 0;
  virtual void Transaction(const std::string& type, int level, int64_t amount, int64_t currency,
                           const std::string& transactionId) = 0;
};

}  // namespace cv
