/*
 * Opens and closes the shop with a fade and hands board input over around it. Over a level, Open
 * blocks touches and schedules the close button; Close starts the fade-out, and FinishClosing does
 * the rest once the fade is done, or at once without a canvas group. The isOpen flag drops when
 * closing starts, whereas isScaleEffect stays set until the panels are off.
 */
#include "game/economy/shop_manager.h"

#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/board/touch_handler.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/goals/revive_manager.h"
#include "game/screens/button_pulse.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/open_screens.h"
#include "game/screens/user_interface.h"
#include "game/services/analytics_manager.h"

namespace cv {
namespace {

constexpr double kFadeSeconds = 0.25;
constexpr double kExitButtonDelay = 2.5;
constexpr eng::Vec2 kCoinPacksScroll{0, 0.27f};
constexpr eng::Vec2 kTopScroll{0, 1};

void SendShopEvent(const char* name) { AnalyticsManager::Event(name, AnalyticsManager::EventLevel()); }

bool IsLevelInPlay() {
  const ReviveManager* revive = ReviveManager::Instance();
  return revive && revive->IsLevelInPlay();
}

void SetTouchFree(bool free) {
  if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = free;
}

}  // namespace

void ShopManager::OnAwakeEvent() {
  OpenScreens::Register(this, "shop", [this] { return isOpen; });
}

void ShopManager::ScrollRectPosY() {
  if (scrollRect) scrollRect->SetNormalizedPosition(kCoinPacksScroll);
}

void ShopManager::Open(bool exitBtnOpen) {
  isOpen = true;
  isScaleEffect = true;
  // A closing fade may still be running. Left alive, it would pull the alpha back to 0 and end in
  // FinishClosing, which switches off the panels of the reopened shop.
  tween1.Kill();
  if (canvas) canvas->sortingOrder = exitBtnOpen ? overLevelSortingOrder : homeSortingOrder;
  for (eng::GameObject* object : shopPanelObjects)
    if (object) object->SetActive(true);
  if (canvasGroup) {
    canvasGroup->interactable = true;
    tween1 = eng::tween::Fade(canvasGroup, 1.0f, kFadeSeconds).SetEase(eng::Ease::Linear);
  }
  if (exitBtnOpen) {
    SetTouchFree(false);
    ENG_INVOKE(OpenExtBtn, kExitButtonDelay);
  }
  SendShopEvent("shop_opened");
}

void ShopManager::OpenExtBtn() { RevealButton(exitBtn); }

void ShopManager::HideExitButton() {
  // Closing within the first 2.5 s would otherwise let the pending call reveal the button on a
  // closed shop. The string must match the method name given to ENG_INVOKE.
  CancelInvoke("OpenExtBtn");
  if (!exitBtn) return;
  exitBtn->interactable = false;
  exitBtn->gameObject()->SetActive(false);
}

void ShopManager::Close() {
  if (!isOpen) return;
  // Cleared before the fade, not after it, so a second Close during the 0.25 s returns above and
  // sends no second event.
  isOpen = false;
  tween1.Kill();
  if (canvasGroup) canvasGroup->interactable = false;
  SendShopEvent("shop_closed");
  HideExitButton();
  if (!canvasGroup) {
    FinishClosing();
    return;
  }
  tween1 = eng::tween::Fade(canvasGroup, 0.0f, kFadeSeconds)
               .SetEase(eng::Ease::Linear)
               .OnComplete([self = eng::Ref<ShopManager>(this)] {
                 // The fade may outlive the component, so the reference is tested before use.
                 if (self) self->FinishClosing();
               });
}

void ShopManager::FinishClosing() {
  if (scrollRect) scrollRect->SetNormalizedPosition(kTopScroll);
  isScaleEffect = false;
  for (eng::GameObject* object : shopPanelObjects)
    if (object) object->SetActive(false);
  if (!IsLevelInPlay()) return;
  const UserInterface* ui = UserInterface::Instance();
  // After a fail the board stays blocked even though the shop is gone.
  if (!(ui && ui->failEvent)) SetTouchFree(true);
  const CongratBarManager* congrats = CongratBarManager::Instance();
  const bool barFull = congrats && congrats->currentFilledValue >= 1.0f;
  // A full bar is left as it is; only an unfinished one is handed back to the level's top bar.
  if (barFull) return;
  if (LevelStartedUi* bar = LevelStartedUi::Instance()) bar->CloseOrOpenCongratBar(true, false);
}

}  // namespace cv
