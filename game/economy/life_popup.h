#pragma once
#include "engine/scene/component.h"
#include "engine/sequence/co.h"
#include "game/core/ui_types.h"
#include "game/screens/popup_animation.h"
#include "game/services/ads_client.h"

namespace cv {

// What the two popups that sell lives share: pay coins for five lives or
// watch a rewarded advert for one, with the regeneration countdown shown.
// The twins say where they differ. Mixed into a Singleton component, which
// hands itself in as the owner of the popup's sequences and delayed calls.
class LifePopup {
 public:
  virtual ~LifePopup() = default;
  LifePopup(const LifePopup&) = delete;
  LifePopup& operator=(const LifePopup&) = delete;

  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Button* exitBtn = nullptr;  // revealed 2 s after the scale-in
  eng::Text* timerTxt = nullptr;   // "mm:ss" or "MAX"
  eng::Button* buyBtn = nullptr;
  eng::Button* rwBtn = nullptr;  // rocked while the popup is open
  eng::Text* coinTxt = nullptr;  // the price
  bool isOpen = false;           // the life timer writes the countdown only into an open popup
  bool isShake = false;          // keeps the rocking going

  // Called by the popup manager.
  void Open();
  void OpenExtBtn();
  void Close();
  void BuyPressed();
  void RewardedPressed();

 protected:
  explicit LifePopup(eng::Component& self) : self_(self) {}

  // When the popup's component starts.
  void ShowPrice();
  // Lays out where the panel's buttons and the life timer write.
  void AttachAnimation();

  virtual const char* ScreenName() const = 0;
  virtual void RefillHearts() {}
  virtual bool ClearsOpenWhenClosingStarts() const = 0;
  virtual RewardSource AdvertSource() const = 0;
  virtual void SendPurchaseEvents() const = 0;
  // After a rewarded life: `atMax` when the lives are full again.
  virtual void OnRewardedLife(bool atMax) = 0;

 private:
  eng::Co RockRoutine();
  void OpenShopInstead();
  void TakeRewardedLife();

  eng::Component& self_;
  PopupAnimation popup_;
  eng::RoutineId rocking_ = 0;
};

}  // namespace cv
