#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/engine.h"

namespace cv {

class AdsManager;
class JsonlAnalyticsClient;
class LocalAdsClient;
struct ScriptedOutcomes;

// The ads facade of a started scene over the local advert stand-in and its
// overlay, with a script's outcomes and the analytics kept in memory. The
// wall clock and the run's time both move only with RunSeconds.
class AdsSceneTest : public ::testing::Test {
 protected:
  static constexpr int kLevelNumber = 4;  // events report level 5

  AdsSceneTest();
  void StartScene();
  // One frame of that length: the run's time and the wall clock move on together.
  void RunSeconds(double seconds);
  void RunFrames(int frames);
  void Tap(const std::string& uiName);

  // Asks for a rewarded advert; the result lands in `rewarded`.
  void RequestRewarded(const std::string& placement = "rw_double_coin");
  void RequestInterstitial();
  bool OverlayPlaying() const;
  std::vector<std::string> EventNames() const;
  // The "source" parameter of the last event of that name, if it had one.
  std::optional<std::string> SourceOf(const std::string& eventName) const;
  int64_t StoredFrequencyTicks() const;

  eng::Engine engine;
  std::shared_ptr<JsonlAnalyticsClient> analytics;
  std::shared_ptr<LocalAdsClient> client;
  std::shared_ptr<ScriptedOutcomes> scripted;
  AdsManager* ads = nullptr;
  std::optional<bool> rewarded;
  int rewardedCalls = 0;
};

}  // namespace cv
