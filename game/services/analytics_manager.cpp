#include "game/services/analytics_manager.h"

#include <chrono>

#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "game/level/level_manager.h"
#include "game/services/analytics_client.h"
#include "game/services/publisher_services.h"

namespace cv {
namespace {

// Sent and forgotten: without a client (not ready, or a test without the
// start-up scene) the call is dropped.
AnalyticsClient* Client() { return PublisherServices::Current().analytics.get(); }

}  // namespace

int AnalyticsManager::EventLevel() { return LevelManager::LevelNumber() + 1; }

void AnalyticsManager::Event(const std::string& type, int level, const EventParameters* parameters) {
  if (AnalyticsClient* client = Client()) client->Event(type, level, parameters);
}

void AnalyticsManager::LevelStarted() {
  const int level = EventLevel();
  if (AnalyticsClient* client = Client()) client->LevelStarted(level, std::to_string(level), nullptr);
}

void AnalyticsManager::LevelCompleted() {
  const int level = EventLevel();
  if (AnalyticsClient* client = Client()) client->LevelCompleted(level, std::to_string(level), nullptr);
}

void AnalyticsManager::LevelFailed() {
  const int level = EventLevel();
  if (AnalyticsClient* client = Client()) client->LevelFailed(level, std::to_string(level), nullptr);
}

void AnalyticsManager::IAPItemTapped(const std::string& itemName) {
  const int level = EventLevel();
  const EventParameters itemParameters{{"item_name", itemName}};
  Event("iap_item_tapped", level, &itemParameters);
  Event(itemName + "_iap_item_tapped", level);
}

void AnalyticsManager::Transaction(const std::string& type, int level, float amount, float currency,
                                   const std::string& transactionId) {
  if (AnalyticsClient* client = Client())
    client->Transaction(type, level, static_cast<int64_t>(amount), static_cast<int64_t>(currency), transactionId);
}

std::string AnalyticsManager::GetTime() {
  std::string text = eng::FormatIsoLocal(eng::Time::NowTicks());
  if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
  return text;
}

// UTC needs the machine's own clock: the engine's wall clock is local time.
// Nothing in the game reads it, so it cannot disturb a repeatable run.
int64_t AnalyticsManager::GetTimestamp() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace cv
