#pragma once
#include <functional>
#include <string>

namespace cv {

// The values the game passes to the advertising client and gets back from
// it, with the client's own numbering.
enum class RewardedAdCategory { Upgrade = 0, Cosmetic, Booster, Income, Gatcha, Level, Other };
enum class RewardSource { NormalLevel = 0, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };
enum class InterstitialSource { InLevel = 0, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };
enum class RewardedResult { Failed = 0, Skipped, Finished };

// The advertising side of the publisher's client: what the ads facade
// (AdsManager) asks of it. The client calls back on the main thread, at
// once or in a later frame.
class AdsClient {
 public:
  virtual ~AdsClient() = default;

  virtual void Initialize(bool debugging) = 0;
  // Subscriptions last for the run. One made after the client is ready is
  // told at once, as nothing would tell it later.
  virtual void OnInitialized(std::function<void()> call) = 0;
  virtual void OnRewardedClicked(std::function<void()> call) = 0;
  virtual void OnRewardedShown(std::function<void()> call) = 0;
  // The one receiver of rewarded results; a new one replaces the last.
  virtual void SetRewardedResultReceiver(std::function<void(RewardedResult)> receiver) = 0;

  virtual void LoadBanner(bool show) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual bool IsRewardedAvailable() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowRewarded(RewardedAdCategory category, RewardSource source, const std::string& itemName) = 0;
  virtual void ShowInterstitial(InterstitialSource source) = 0;
};

}  // namespace cv
