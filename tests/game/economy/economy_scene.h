#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration

namespace cv {

class CoinManager;
class JsonlAnalyticsClient;
class LifeManager;
class LifeTimerExampleController;
class LocalAdsClient;
struct ScriptedOutcomes;

// The game scene as far as coins and lives reach: the remote tunables, the
// service managers (popups, shop, end screens, revive, bottom menu,
// analytics kept in memory, the local ads client resolving adverts as the
// test scripts them), and the coin counter and lives widget in a top
// bar, in the game scene's order. The wall clock is virtual, starting at
// 2026-01-01 12:00 local time.
class EconomyTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int64_t kMinute = 60 * eng::kTicksPerSecond;

  EconomyTest();

  void Remote(const std::string& key, nlohmann::json value);
  void SetPref(const std::string& key, int value);
  void SetPeriodStart(int64_t ticks);

  // Builds the scene and runs its first frame (every Start).
  void StartScene();
  // Loads the scene anew, as a level start or return home does.
  void ReloadScene();
  void RunSeconds(double seconds);
  // A level built in this scene (what "a level in play" means).
  void PutLevelInPlay();
  // Taps a UI object by name where a finger would (two frames).
  void Tap(const std::string& uiName);

  int64_t Now() const;
  int Lives() const;
  int64_t PeriodStart() const;
  std::string TimerText() const;
  std::vector<std::string> EventNames() const;

  eng::VirtualWallClock* clock = nullptr;  // owned by the engine
  eng::Engine engine;
  std::shared_ptr<JsonlAnalyticsClient> analytics;
  std::shared_ptr<LocalAdsClient> ads;
  std::shared_ptr<ScriptedOutcomes> adOutcomes;
  CoinManager* coins = nullptr;
  LifeTimerExampleController* lives = nullptr;
  LifeManager* lifeManager = nullptr;

 private:
  void FindManagers();
};

}  // namespace cv
