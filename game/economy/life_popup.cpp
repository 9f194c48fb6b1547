/*
 * Runs a popup that gives lives for coins or for a rewarded ad. Open shows it and starts its
 * button rocking, and the two buttons act only while popup_ reports it as shown. A purchase closes
 * the popup, and so does a balance below the price, which leads on to the shop. Both ways of
 * gaining lives store the new count in LifeTimer first and then bring the lives widget and timer
 * text into line.
 */
#include "game/economy/life_popup.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/coin_manager.h"
#include "game/economy/life_timer.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/screens/open_screens.h"
#include "game/services/ads_system.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

using eng::Ease;

constexpr float kDimAlpha = 0.7f;
constexpr double kExitButtonDelay = 2.0;
constexpr int kLivesBought = 5;
constexpr const char* kRewardedPlacement = "rw_life_refilled";

int Price() {
  const RemoteManager* remote = RemoteManager::Instance();
  return remote ? remote->fullLivesCoinValue : 275;
}

void Send(const char* event) { AnalyticsManager::Event(event, AnalyticsManager::EventLevel()); }

void PlayCoinSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(audio->collectCoin);
}

void ShowFullInWidget() {
  if (LifeTimerExampleController* widget = LifeTimerExampleController::Instance()) widget->SetFull();
}

}  // namespace

void LifePopup::AttachAnimation() {
  popup_.Attach({&self_, nullptr, canvasGroup, exitBtn, kExitButtonDelay});
  // The lambda reads isOpen whenever it is asked, so a change of the flag needs no new
  // registration.
  OpenScreens::Register(&self_, ScreenName(), [this] { return isOpen; });
}

void LifePopup::ShowPrice() {
  if (coinTxt) coinTxt->text = std::to_string(Price());
}

void LifePopup::Open() {
  AttachAnimation();
  isOpen = true;
  // Must be set before the coroutine starts, since RockRoutine ends as soon as it finds this
  // false.
  isShake = true;
  popup_.Open(kDimAlpha);
  // A rocking loop left from an earlier opening would turn the same button alongside the new one.
  if (rocking_) self_.StopCoroutine(rocking_);
  rocking_ = self_.StartCoroutine(RockRoutine());
  RefillHearts();
}

void LifePopup::OpenExtBtn() { popup_.RevealExitButton(); }

// isOpen is cleared either right after closing is accepted or in the callback, as
// ClearsOpenWhenClosingStarts decides; a refused close changes none of the flags here.
void LifePopup::Close() {
  // Closing locks the panel: a second tap finds nothing to do.
  if (!popup_.Close(true, [this] {
        if (!ClearsOpenWhenClosingStarts()) isOpen = false;
        isShake = false;
        if (rocking_) self_.StopCoroutine(rocking_);
        // Zero stands for no coroutine, so the next Open does not try to stop this one again.
        rocking_ = 0;
      }))
    return;
  if (ClearsOpenWhenClosingStarts()) isOpen = false;
}

// The button rocks -2, +2, 0 degrees, each turn followed by a wait of its
// own length, for as long as the popup is up.
eng::Co LifePopup::RockRoutine() {
  struct Turn {
    float degrees;
    double seconds;
  };
  while (isShake && rwBtn) {
    // One round takes 0.8 seconds. The middle turn covers 4 degrees in 0.4 seconds and the others
    // 2 degrees in 0.2, so the speed stays at 10 degrees a second.
    for (const Turn turn : {Turn{-2, 0.2}, Turn{2, 0.4}, Turn{0, 0.2}}) {
      // Tested before each turn because the button may have gone during the wait.
      if (!rwBtn) co_return;
      eng::tween::LocalRotate(rwBtn->transform(), {0, 0, turn.degrees}, turn.seconds).SetEase(Ease::Linear);
      co_await eng::Wait(turn.seconds);
    }
  }
}

void LifePopup::BuyPressed() {
  if (!popup_.IsShown()) return;
  // Read once, so the amount checked is also the amount charged.
  const int price = Price();
  // A balance equal to the price is enough: 275 coins at a price of 275 buy the lives and leave 0.
  if (CoinManager::CoinCount() < price) {
    Close();
    OpenShopInstead();
    Send("heart_refill_cantafford");
    return;
  }
  if (CoinManager* coins = CoinManager::Instance()) coins->RemoveCoin(price);
  PlayCoinSound();
  // The purchase is five lives on top of what is left, even past the maximum.
  LifeTimer::SetCurrentLifeCount(LifeTimer::CurrentLifeCount() + kLivesBought);
  // Runs after the new count is stored; starting from 2 lives, that count is 7.
  RefillHearts();
  LifeTimer::Cancel();
  ShowFullInWidget();
  if (timerTxt) timerTxt->text = LifeTimer::kFullText;
  SendPurchaseEvents();
  Close();
}

// Where the coin counter would take the player: the shop over a level in
// play (the player comes back to the level), else the home screen's tab.
void LifePopup::OpenShopInstead() {
  if (CoinManager* coins = CoinManager::Instance())
    coins->OpenShop();
  else
    eng::Log::Error("LifePopup: no coin counter in the scene; the shop cannot be opened.");
}

void LifePopup::RewardedPressed() {
  if (!popup_.IsShown() || (rwBtn && !rwBtn->interactable)) return;
  // Blocks a second request while the ad is pending. The button comes back when there is no ads
  // facade or no reward; after a reward it is left disabled here.
  if (rwBtn) rwBtn->interactable = false;
  AdsManager* ads = AdsSystem::Instance() ? AdsSystem::Instance()->adsManager : nullptr;
  if (!ads) {
    eng::Log::Error("LifePopup: no ads facade in the scene; the rewarded life is not offered.");
    if (rwBtn) rwBtn->interactable = true;
    return;
  }
  ads->ShowRewardedAd(RewardedAdCategory::Other, AdvertSource(), kRewardedPlacement,
                      [owner = eng::Ref<eng::Component>(&self_), this](bool rewarded) {
                        // The ad can answer after this component is gone, so the reference is
                        // tested before anything reached through `this`.
                        if (!owner) return;
                        if (rewarded)
                          TakeRewardedLife();
                        else if (rwBtn)
                          rwBtn->interactable = true;
                      });
}

void LifePopup::TakeRewardedLife() {
  Send("rw_life_refilled");
  const int count = LifeTimer::CurrentLifeCount() + 1;
  LifeTimer::SetCurrentLifeCount(count);
  if (LifeTimerExampleController* widget = LifeTimerExampleController::Instance()) widget->ShowCount();
  // With a maximum of 5, going from 4 to 5 stops the countdown and shows full lives, while going
  // from 2 to 3 leaves the countdown alone.
  const bool atMax = count >= LifeTimer::MaxLifeCount();
  if (atMax) {
    LifeTimer::Cancel();
    ShowFullInWidget();
    if (timerTxt) timerTxt->text = LifeTimer::kFullText;
  }
  // Comes last, so the stored count and the widget are already up to date when it runs.
  OnRewardedLife(atMax);
}

}  // namespace cv
