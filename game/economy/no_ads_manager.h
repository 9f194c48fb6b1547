#pragma once
#include "engine/scene/component.h"

namespace cv {

// Switches adverts off for good once no-ads is owned: the banner, its
// placeholder, interstitials and the top bar's no-ads offer. Reached as
// AdsSystem::Instance()->noAdsManager.
class NoAdsManager : public eng::Component {
 public:
  static constexpr const char* kStateKey = "noAdsState";             // 1 once no-ads is owned
  static constexpr const char* kEventSentKey = "NotAgainSendEvent";  // 1 once "NoAds_Purchased" went out

  static bool IsOwned();

  void Start() override;
  // Applies no-ads, whichever path owns it first; the event is sent once
  // per installation.
  void CloseBannerAndInter();
};

}  // namespace cv
