#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads_client.h"

namespace cv {

// The advertising client's local stand-in. An advert plays as the scene's
// AdOverlay (a countdown with a close button): closed early it is skipped,
// watched to the end finished. A script's outcome for the next advert
// (ScriptedOutcomes) resolves it at once instead, without the overlay.
// Availability can be switched off for the player's own tries.
class LocalAdsClient : public AdsClient, public std::enable_shared_from_this<LocalAdsClient> {
 public:
  static constexpr double kRewardedSeconds = 5;
  static constexpr double kInterstitialSeconds = 3;

  bool rewardedAvailable = true;
  bool interstitialReady = true;

  bool IsBannerShown() const { return bannerShown_; }

  void Initialize(bool debugging) override;
  void OnInitialized(std::function<void()> call) override;
  void OnRewardedClicked(std::function<void()> call) override;
  void OnRewardedShown(std::function<void()> call) override;
  void SetRewardedResultReceiver(std::function<void(RewardedResult)> receiver) override;

  void LoadBanner(bool show) override;
  void ShowBanner() override;
  void HideBanner() override;

  bool IsRewardedAvailable() override;
  bool IsInterstitialReady() override;
  void ShowRewarded(RewardedAdCategory category, RewardSource source, const std::string& itemName) override;
  void ShowInterstitial(InterstitialSource source) override;

 private:
  static void CallAll(const std::vector<std::function<void()>>& calls);
  void Deliver(RewardedResult result);
  void PlayRewardedOverlay();

  bool initialized_ = false;
  bool bannerLoaded_ = false;
  bool bannerShown_ = false;
  std::vector<std::function<void()>> initializedCalls_;
  std::vector<std::function<void()>> clickedCalls_;
  std::vector<std::function<void()>> shownCalls_;
  std::function<void(RewardedResult)> receiver_;
};

}  // namespace cv
