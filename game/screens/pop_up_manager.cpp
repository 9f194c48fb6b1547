/*
 * Dims the screen behind popups and switches the board's touch flag along with it. Opening takes
 * the flag away at once, while closing passes on the caller's value only if the board may take
 * input. There is one background state and no count of open popups, so a single CloseBg ends the
 * dimming however many opened it.
 */
#include "game/screens/pop_up_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/board/touch_handler.h"
#include "game/economy/shop_manager.h"
#include "game/goals/revive_manager.h"
#include "game/screens/user_interface.h"
#include "game/screens/wait_manager.h"

namespace cv {
namespace {

// The board stays blocked under the shop, under a failed level's screen and
// on the home screen, whatever the closing popup asks.
bool BoardMayTakeInput() {
  const ShopManager* shop = ShopManager::Instance();
  const UserInterface* ui = UserInterface::Instance();
  const ReviveManager* revive = ReviveManager::Instance();
  // A missing shop or user interface holds nothing back, but without a ReviveManager the answer is
  // false.
  return !(shop && shop->isOpen) && !(ui && ui->failEvent) && revive && revive->IsLevelInPlay();
}

}  // namespace

void PopUpManager::OpenBg(float alpha) {
  isOpenPopUpBg = true;
  if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = false;
  if (!bg) return;
  bg->gameObject()->SetActive(true);
  eng::tween::Fade(bg, alpha, 0.1).SetEase(eng::Ease::Linear);
}

void PopUpManager::CloseBg(bool touchFree) {
  isOpenPopUpBg = false;
  // When the board is held, the flag keeps its present value, even if the caller asked for true.
  if (BoardMayTakeInput())
    if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = touchFree;
  if (!bg) return;
  bg->gameObject()->SetActive(false);
  // Clear again, so that the next OpenBg fades in from nothing.
  bg->color.a = 0;
}

void PopUpManager::OpenOrCloseWaitPop(bool b) {
  if (!waitManager) return;
  if (b)
    waitManager->Open();
  else
    waitManager->Close();
}

void PopUpManager::OpenNoAdsPopUp() { eng::Log::Info("PopUpManager: the no-ads offer would open here."); }

}  // namespace cv
