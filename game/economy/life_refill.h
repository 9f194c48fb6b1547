#pragma once
#include "engine/core/singleton.h"
#include "game/economy/life_popup.h"

namespace cv {

// Sells lives from the lives widget while they are below the maximum.
class LifeRefill : public eng::Singleton<LifeRefill>, public LifePopup {
 public:
  LifeRefill() : LifePopup(static_cast<eng::Component&>(*this)) {}

 protected:
  void OnAwakeEvent() override { AttachAnimation(); }
  void OnStartEvent() override { ShowPrice(); }

  const char* ScreenName() const override { return "lifeRefill"; }
  bool ClearsOpenWhenClosingStarts() const override { return true; }
  RewardSource AdvertSource() const override;
  void SendPurchaseEvents() const override;
  // Closes once the lives are full; the advert button stays spent until the
  // scene is reloaded.
  void OnRewardedLife(bool atMax) override;
};

}  // namespace cv
