/*
 * Runs the win screen from its opening to the wipe into the next level. Open works out the reward
 * and starts the delayed entrance. The player leaves through Next, which pays coinValue as it
 * stands, or through RewardedPressed, which doubles it after a watched advert; both then go
 * through CollectShow, the button fade and a timed MoveCenterTransition. Callbacks that outlive
 * the call hold a Ref, because the screen may be gone when a tween or an advert ends.
 */
#include "game/screens/level_completed.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/touch_handler.h"
#include "game/economy/coin_manager.h"
#include "game/economy/congrats_pop_up.h"
#include "game/level/level_manager.h"
#include "game/obstacles/collect_coin.h"
#include "game/screens/end_panel_entrance.h"
#include "game/screens/level_list_value.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/open_screens.h"
#include "game/screens/particle_manager.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/wobble.h"
#include "game/services/ads_manager.h"
#include "game/services/ads_system.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

// From the collect to the wipe: the coins' flight and the emoji's turn.
constexpr double kLeaveDelay = 1.63;
constexpr double kDoubleCountSeconds = 1.2;
// How far each flying coin's first hop may go, either way on both axes.
constexpr float kFirstHopReach = 200;

void SetInteractable(eng::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// The button's image goes with its icon and label, so no label is left
// standing on the panel without its button.
void FadeImageOf(eng::Button* button) {
  if (!button) return;
  for (eng::Graphic* graphic : button->gameObject()->GetComponentsInChildren<eng::Graphic>())
    eng::tween::Fade(graphic, 0.0f, 0.5).SetEase(eng::Ease::Linear);
}

void CloseCongratsPopUp(bool touchFree, bool showInter) {
  const PopUpManager* popups = PopUpManager::Instance();
  if (popups && popups->congratsPopUp) popups->congratsPopUp->Close(touchFree, showInter);
}

void PlaySuccessHaptic() {
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlaySuccess();
}

}  // namespace

void LevelCompleted::Awake() {
  // notAgain is part of the test so that an object left active in the scene doesn't count as shown
  // before Open has run.
  OpenScreens::Register(this, "levelCompleted", [this] { return notAgain && gameObject()->ActiveSelf(); });
}

void LevelCompleted::Open() {
  // A repeated call would start the coroutines and the entrance a second time, so it stops here
  // before touching anything.
  if (notAgain) return;
  isShake = true;
  SetInteractable(nextBtn, true);
  SetInteractable(rwBtn, true);
  if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->CloseOrOpenCongratBar(false, false);
  CloseCongratsPopUp(false, false);
  // The stored level number is zero-based: number 0 reads "LEVEL 1".
  if (lvlText) lvlText->text = "LEVEL " + std::to_string(LevelManager::LevelNumber() + 1);
  notAgain = true;
  gameObject()->SetActive(true);
  if (rwBtn) StartCoroutine(RewardedButtonRockRoutine());
  if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = false;
  StartCoroutine(OpeningRoutine());

  const RemoteManager* remote = RemoteManager::Instance();
  // With a list of {50, 60, 80}, level number 1 earns 60 and number 7 earns the last entry, 80.
  // Without a remote manager the list is empty and the reward is 100.
  coinValue = LevelListValue(remote ? remote->coinSystemValues : std::vector<int>{}, LevelManager::LevelNumber());
  if (coinValueTxt) coinValueTxt->text = std::to_string(coinValue);
  if (getCoinTxt) getCoinTxt->text = "Get " + std::to_string(coinValue);
}

eng::Co LevelCompleted::OpeningRoutine() {
  if (ParticleManager* particles = ParticleManager::Instance()) particles->PlayCompletedParticle();
  const DurationAndRotationHandler* timing = DurationAndRotationHandler::Instance();
  // Without the timing handler this is 0.35 + 0.5 = 0.85 s. The particles are already playing, and
  // the panel comes in after the wait.
  co_await eng::Wait((timing ? timing->moveTheGoalPosDuration : 0.35f) + 0.5);
  CloseCongratsPopUp(true, true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCompleted();
  PlayEndPanelEntrance(completedParent, canvasGroup);
}

// The button rocks until the scene reloads: nothing stops it.
eng::Co LevelCompleted::RewardedButtonRockRoutine() {
  while (isShake) co_await Wobble(rwBtn->transform(), 2, kRewardedButtonRock, eng::Ease::Linear);
}

// Both buttons are locked before the payment, so a second tap can neither pay again nor queue
// another level change.
void LevelCompleted::Next() {
  SetInteractable(nextBtn, false);
  SetInteractable(rwBtn, false);
  CollectShow();
  FadeButtons();
  PlaySuccessHaptic();
  ENG_INVOKE(MoveCenterTransition, kLeaveDelay);
}

void LevelCompleted::FadeButtons() {
  FadeImageOf(nextBtn);
  FadeImageOf(rwBtn);
}

void LevelCompleted::CollectShow() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(audio->collectCoin);
  if (coinImg) eng::tween::Fade(coinImg, 0.0f, 0.1).SetEase(eng::Ease::Linear);
  // The steps are chained by completion: 0.1 s for the text to fade, 0.5 s for the emoji to
  // appear, then a 0.38 s pause. The turn thus starts about 0.98 s in and lasts 0.75 s, still
  // finishing as the wipe starts at 1.63 s.
  if (coinValueTxt) {
    eng::tween::Fade(coinValueTxt, 0.0f, 0.1)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self = eng::Ref<LevelCompleted>(this)] {
          if (!self || !self->happyEmoji) return;
          self->happyEmoji->gameObject()->SetActive(true);
          eng::tween::Fade(self->happyEmoji, 1.0f, 0.5).SetEase(eng::Ease::Linear).OnComplete([self] {
            if (self) self->Invoke("EmojiShow", 0.38, [raw = self.get()] { raw->EmojiShow(); });
          });
        });
  }
  SendCoinsFlying();
  // The whole reward is added in one call, independent of how many coin images fly, so coinValue
  // must be final by now. The rewarded path doubles it before coming here.
  if (CoinManager* coins = CoinManager::Instance()) {
    coins->AddCoin(coinValue);
    coins->SetTxt(true);
  }
}

void LevelCompleted::SendCoinsFlying() {
  eng::Random& random = eng::Engine::Current().GetRandom();
  // Each coin draws its own x and y, so the first hops scatter over a square of 400 by 400. The
  // list's entries are used unchecked and must not be null.
  for (CollectCoin* coin : collectCoinImages) {
    const float x = random.Range(-kFirstHopReach, kFirstHopReach);
    const float y = random.Range(-kFirstHopReach, kFirstHopReach);
    coin->gameObject()->SetActive(true);
    coin->FirstMove(x, y);
  }
}

void LevelCompleted::EmojiShow() {
  if (happyEmoji) eng::tween::LocalRotate(happyEmoji->transform(), {0, 0, 180}, 0.75).SetEase(eng::Ease::InOutBack);
}

// Both buttons wait while the advert runs, so the reward is paid once and
// the level advances once; a declined advert gives them back.
void LevelCompleted::RewardedPressed() {
  SetInteractable(rwBtn, false);
  SetInteractable(nextBtn, false);
  AdsManager* ads = AdsSystem::Instance() ? AdsSystem::Instance()->adsManager : nullptr;
  // Having no advert service is handled like a declined advert: the buttons come back and the
  // player can still take the plain reward.
  if (!ads) {
    OnRewarded(false);
    return;
  }
  ads->ShowRewardedAd(RewardedAdCategory::Other, RewardSource::NormalLevel, "rw_double_coin",
                      [self = eng::Ref<LevelCompleted>(this)](bool watched) {
                        if (self) self->OnRewarded(watched);
                      });
}

void LevelCompleted::OnRewarded(bool watched) {
  if (!watched) {
    SetInteractable(rwBtn, true);
    SetInteractable(nextBtn, true);
    return;
  }
  AnalyticsManager::Event("rw_double_coin", AnalyticsManager::EventLevel());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(audio->increaseText);
  // The label counts from the reward to its double, 100 to 200 for example, while coinValue keeps
  // the old amount until the count ends. Both numbers are read here, before that change.
  eng::tween::Count(coinValue, 2 * coinValue, kDoubleCountSeconds,
                    [text = eng::Ref<eng::Text>(coinValueTxt)](int value) {
                      if (text) text->text = std::to_string(value);
                    })
      .SetEase(eng::Ease::Linear)
      .SetTarget(gameObject())
      .OnComplete([self = eng::Ref<LevelCompleted>(this)] {
        if (!self) return;
        // Must come before CollectShow, which pays coinValue and would otherwise add the undoubled
        // amount.
        self->coinValue *= 2;
        self->CollectShow();
        PlaySuccessHaptic();
        // Counted from the end of the label's run, so the wipe starts 1.2 + 1.63 = 2.83 s after
        // the reward is granted.
        self->Invoke("MoveCenterTransition", kLeaveDelay, [raw = self.get()] { raw->MoveCenterTransition(); });
      });
  // Runs alongside the count, not after it. The buttons are still locked from RewardedPressed, so
  // a fading one can't be tapped.
  FadeButtons();
}

void LevelCompleted::MoveCenterTransition() {
  if (LevelStartedUi* screen = LevelStartedUi::Instance()) {
    // The bar's groups slide out while the wipe comes in; passing true makes the wipe end in
    // NextLevel instead of RestartLevel.
    screen->CloseMove();
    screen->MoveCenterTransition(true);
  }
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayRigid();
}

}  // namespace cv
