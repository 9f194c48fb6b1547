#pragma once
#include "engine/core/singleton.h"
#include "game/services/ads_manager.h"

namespace cv {

class NoAdsManager;

// Where every other part of the game finds the ads facade and the no-ads
// manager; both are set by the scene.
class AdsSystem : public eng::Singleton<AdsSystem> {
 public:
  AdsManager* adsManager = nullptr;
  NoAdsManager* noAdsManager = nullptr;
};

}  // namespace cv
