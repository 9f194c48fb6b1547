#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/services/ads_client.h"

namespace cv {

class AdsClient;

// The game's facade over the publisher's advertising client: initialises it
// once per run, shows or hides the banner by the no-ads state, runs rewarded
// adverts and reports their outcome, and paces interstitials by the tuned
// first delay and frequency. Reached as AdsSystem::Instance()->adsManager.
class AdsManager : public eng::Component {
 public:
  // Pacing: local wall-clock ticks of the last interstitial let through or
  // rewarded advert watched to the end, as decimal text.
  static constexpr const char* kFrequencyKey = "adFrequency";
  static constexpr const char* kNoAdsPopUpShownKey = "ShowNoAdsPopUp";

  // The client reported itself ready in this run (kept across reloads).
  static bool IsInitialized();

  std::string currentAdSource;                  // placement tag of the last rewarded request
  std::function<void(bool)> currentIsRewarded;  // receives the result of the rewarded advert on show

  void Start() override;

  // Subscribed once per run, so they outlive the facade of the scene that
  // subscribed them: they reach the client and the scene's no-ads state
  // afresh each time.
  static void OnPellagoAdsSdkInitialized();
  static void OnRewardedVideoClicked();
  static void OnRewardedVideoShown();

  void BannerShow();
  void BannerShowEditor();
  // Hides the banner and applies no-ads (NoAdsManager::CloseBannerAndInter).
  void BannerHide();

  // `isRewarded(true)` once the advert was watched to the end; false at once
  // when none is available, and when it is skipped or fails.
  void ShowRewardedAd(RewardedAdCategory category, RewardSource source, const std::string& adSource,
                      std::function<void(bool)> isRewarded);
  void RewardedAdResultCallback(RewardedResult result);

  // Shows an interstitial when no-ads is not owned, the run is older than
  // the first delay, the last one (or a finished rewarded advert) is older
  // than the frequency and the client has one ready.
  void InterstitialShow(InterstitialSource source, const std::string& adSource);

  // True, storing now under `key`, when at least `delaySeconds` have passed
  // since the ticks stored there.
  static bool IsTimeCheck(double delaySeconds, const std::string& key);
  // A 64-bit number stored as decimal text; unreadable text reads as the
  // default, with a warning.
  static int64_t GetLongData(const std::string& dataName, int64_t defaultValue);
  // Saves the preference store at once.
  static void SetLongData(const std::string& dataName, int64_t data);
};

}  // namespace cv
