/*
 * Opens and closes the shop from its tab in the bottom menu, moving the tab's icon to match. The
 * isOpen flag makes a repeated Open or Close do nothing.
 */
#include "game/screens/shop_bottom.h"

#include "game/economy/shop_manager.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/tab_tweens.h"

namespace cv {

void ShopBottom::StopTweens() {
  // All three are killed in both directions, because tween2 holds the lift after Open but the
  // scaling after Close.
  tween1.Kill();
  tween2.Kill();
  tween3.Kill();
}

void ShopBottom::Open() {
  if (isOpen) return;
  isOpen = true;
  if (LevelStartedUi* bar = LevelStartedUi::Instance()) bar->CloseOrOpenLifeBar(false);
  ChooseTab(transform());
  if (ShopManager* shop = ShopManager::Instance()) shop->Open(false);
  StopTweens();
  tween1 = PopTabIcon(shopImg, 1.3f, 0.15, 1.2f, 0.1);
  tween2 = LiftTabIcon(shopImg, 29, 0.06);
}

void ShopBottom::Close() {
  if (!isOpen) return;
  isOpen = false;
  if (ShopManager* shop = ShopManager::Instance()) shop->Close();
  StopTweens();
  tween2 = ScaleTabIcon(shopImg, 1.0f, 0.06);
  tween3 = LiftTabIcon(shopImg, 0, 0.06);
}

}  // namespace cv
