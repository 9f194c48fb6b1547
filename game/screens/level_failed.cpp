/*
 * Runs the lose screen: Open shows it once per failure, and the player revives, retries or leaves.
 * Revive charges the price, fades the panel and lets FinishRevive undo what the failure set, so
 * the same screen can open again later in the level. Retry and CloseForExit hand over to the
 * confirmation while the panel fades; the object stays active and notAgainOpen stays set, so Open
 * is refused in the meantime.
 */
#include "game/screens/level_failed.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/board/failure_manager.h"
#include "game/board/touch_handler.h"
#include "game/economy/coin_manager.h"
#include "game/economy/life_timer.h"
#include "game/economy/shop_manager.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_manager.h"
#include "game/screens/button_pulse.h"
#include "game/screens/end_panel_entrance.h"
#include "game/screens/level_list_value.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/open_screens.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/user_interface.h"
#include "game/screens/wobble.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

// Where the panel waits for its next opening after a revive.
constexpr float kRestingScale = 0.95f;
constexpr float kRestingY = 674;

void Event(const char* name) { AnalyticsManager::Event(name, AnalyticsManager::EventLevel()); }

void SetInteractable(eng::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

void BlockBoard() {
  if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = false;
}

bool HasLives() { return LifeTimer::CurrentLifeCount() > 0; }

void AskToConfirm(bool retry) {
  if (PopUpManager* popups = PopUpManager::Instance()) popups->OpenAreYouSure(retry);
}

}  // namespace

void LevelFailed::Awake() {
  // The alpha test drops the screen from the list once it has faded behind the confirmation, when
  // notAgainOpen is still true.
  OpenScreens::Register(this, "levelFailed", [this] { return notAgainOpen && canvasGroup && canvasGroup->alpha > 0; });
}

void LevelFailed::Open() {
  if (notAgainOpen) return;
  if (lvlText) lvlText->text = "LEVEL " + std::to_string(LevelManager::LevelNumber() + 1);
  if (UserInterface* ui = UserInterface::Instance()) ui->failEvent = true;
  notAgainOpen = true;
  SetInteractable(retryBtn, true);
  SetInteractable(reviveBtn, true);
  gameObject()->SetActive(true);
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayWarning();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(audio->failure);
  BlockBoard();
  // The image wobbles after the panel's fade ends, since its movement would be lost on a
  // half-transparent panel.
  PlayEndPanelEntrance(failedParent, canvasGroup, [self = eng::Ref<LevelFailed>(this)] {
    if (self && self->rainbowImage)
      self->StartCoroutine(Wobble(self->rainbowImage->transform(), 10, kWobbleOnce, eng::Ease::InOutBack));
  });
  ShowPriceAndRemainder();
}

void LevelFailed::ShowPriceAndRemainder() {
  const RemoteManager* remote = RemoteManager::Instance();
  // The price is stored when the screen opens, and Revive compares against and charges this same
  // value, so the player pays the number on the label.
  reviveCount = LevelListValue(remote ? remote->reviveSystemValues : std::vector<int>{}, LevelManager::LevelNumber());
  if (reviveCoinCountTxt) reviveCoinCountTxt->text = std::to_string(reviveCount);
  const GoalManager* goals = GoalManager::Instance();
  // With no active rainbow nut the label keeps the text it had.
  if (stillCoinTxt && goals && goals->activeRainbowNut)
    stillCoinTxt->text = std::to_string(goals->activeRainbowNut->currentGoalCount);
}

void LevelFailed::Revive() {
  Event("keepplaying_clicked");
  CoinManager* coins = CoinManager::Instance();
  // Having exactly the price is enough: 100 coins against a price of 100 passes and leaves 0. This
  // check comes ahead of all state changes, so a player who can't pay is still in the failed state
  // after the shop.
  if (CoinManager::CoinCount() < reviveCount) {
    // The screen stays as it is under the shop; the player may come back.
    if (ShopManager* shop = ShopManager::Instance()) {
      shop->ScrollRectPosY();
      shop->Open(true);
    }
    if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->CloseOrOpenCongratBar(false, false);
    Event("keepplaying_cantafford");
    return;
  }
  if (UserInterface* ui = UserInterface::Instance()) ui->failEvent = false;
  Event("keepplaying_purchased");
  Event("level_revive");
  if (coins) {
    coins->AddCoin(-reviveCount);
    coins->SetTxt(true);
  }
  // Locked for the length of the fade; otherwise another tap within those 0.25 s would charge a
  // second revive.
  SetInteractable(retryBtn, false);
  SetInteractable(reviveBtn, false);
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlaySuccess();
  if (!canvasGroup) {
    FinishRevive();
    return;
  }
  eng::tween::Fade(canvasGroup, 0.0f, 0.25).SetEase(eng::Ease::Linear).OnComplete([self = eng::Ref<LevelFailed>(this)] {
    if (self) self->FinishRevive();
  });
}

void LevelFailed::FinishRevive() {
  // The entrance leaves the body at scale 1 and y 700. Putting it back to 0.95 and 674 lets the
  // next entrance swell and rise again instead of starting where it ends.
  if (failedParent) {
    failedParent->transform()->SetLocalScale(eng::Vec3{kRestingScale});
    failedParent->anchoredPosition.y = kRestingY;
  }
  if (FailureManager* failure = FailureManager::Instance()) failure->isItFailureLevel = false;
  if (ReviveManager* revive = ReviveManager::Instance()) revive->ReviveTimeOpen();
  // Cleared here and not in Revive, so the screen can't be reopened while its old panel is still
  // fading out.
  notAgainOpen = false;
  if (UserInterface* ui = UserInterface::Instance()) ui->notAgainFailedPanelOpen = false;
  gameObject()->SetActive(false);
}

void LevelFailed::Retry() {
  // Without a life there is nothing to confirm: the out-of-lives popup opens and this panel stays
  // up behind it.
  if (!HasLives()) {
    if (PopUpManager* popups = PopUpManager::Instance()) popups->OpenOutOfLives();
    return;
  }
  AskToConfirm(true);
  FadeOut(0.2);
}

void LevelFailed::CloseForExit() {
  // With no life left to spend, the confirmation is skipped and the wipe leads straight home. The
  // board is blocked first so that it takes no touches during the wipe.
  if (!HasLives()) {
    BlockBoard();
    if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->MoveCenterTransitionAreYouSure();
    return;
  }
  AskToConfirm(false);
  FadeOut(0.2);
}

void LevelFailed::FadeOut(double seconds) {
  if (canvasGroup) eng::tween::Fade(canvasGroup, 0.0f, seconds).SetEase(eng::Ease::Linear);
}

// Unlike CloseForExit, this asks once the fade has ended and doesn't look at the life count. The
// callback captures nothing, so it doesn't depend on this screen still existing.
void LevelFailed::ClosePanel() {
  if (!canvasGroup) {
    AskToConfirm(false);
    return;
  }
  eng::tween::Fade(canvasGroup, 0.0f, 0.2).SetEase(eng::Ease::Linear).OnComplete([] { AskToConfirm(false); });
}

void LevelFailed::OpenExitBtn() { RevealButton(exitBtn); }

}  // namespace cv
