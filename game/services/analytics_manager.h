#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "game/services/event_parameters.h"

namespace cv {

// The game's thin facade over the publisher's analytics client.
class AnalyticsManager : public eng::Component {
 public:
  // The level every event reports: the stored level number + 1.
  static int EventLevel();

  static void Event(const std::string& type, int level, const EventParameters* parameters = nullptr);
  // The publisher's level calls, each with the level EventLevel(), the same
  // number as decimal text and no parameters.
  static void LevelStarted();
  static void LevelCompleted();
  static void LevelFailed();
  // "iap_item_tapped" with "item_name", then itemName + "_iap_item_tapped".
  static void IAPItemTapped(const std::string& itemName);
  static void Transaction(const std::string& type, int level, float amount, float currency,
                          const std::string& transactionId);
  // Local time "yyyy-MM-dd HH:mm:ss".
  static std::string GetTime();
  // Whole seconds since 1970-01-01 00:00:00 UTC.
  static int64_t GetTimestamp();
};

}  // namespace cv
