#pragma once
#include <vector>

#include "engine/core/singleton.h"
#include "engine/render/sprite.h"
#include "game/economy/life_popup.h"

namespace cv {

// Sells lives when play or retry finds none left; its five heart slots
// fill as lives come back.
class OutOfLives : public eng::Singleton<OutOfLives>, public LifePopup {
 public:
  OutOfLives() : LifePopup(static_cast<eng::Component&>(*this)) {}

  std::vector<eng::Image*> liveImages;  // five heart slots
  eng::SpritePtr heartSprite;           // the full heart

  // A life came back while the popup is open.
  void AddLive() { RefillHearts(); }

 protected:
  void OnAwakeEvent() override { AttachAnimation(); }
  void OnStartEvent() override { ShowPrice(); }

  const char* ScreenName() const override { return "outOfLives"; }
  // Slots are filled up to the count (at most five) and never emptied here.
  void RefillHearts() override;
  bool ClearsOpenWhenClosingStarts() const override { return false; }
  RewardSource AdvertSource() const override;
  void SendPurchaseEvents() const override;
  // Fills the hearts, closes, and gives the advert button back.
  void OnRewardedLife(bool atMax) override;
};

}  // namespace cv
