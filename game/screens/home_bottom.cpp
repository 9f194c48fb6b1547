/*
 * Opens and closes the home tab by animating its icon; isOpen turns a repeated call into a no-op,
 * and both directions kill the running tweens first because they drive the same icon.
 */
#include "game/screens/home_bottom.h"

#include "game/screens/level_started_ui.h"
#include "game/screens/tab_tweens.h"

namespace cv {

void HomeBottom::StopTweens() {
  tween1.Kill();
  tween2.Kill();
  tween3.Kill();
}

void HomeBottom::Open() {
  if (isOpen) return;
  isOpen = true;
  if (LevelStartedUi* bar = LevelStartedUi::Instance()) bar->CloseOrOpenLifeBar(true);
  ChooseTab(transform());
  StopTweens();
  tween1 = PopTabIcon(homeImg, 1.1f, 0.15, 1.0f, 0.1);
  tween2 = LiftTabIcon(homeImg, 33, 0.06);
}

void HomeBottom::Close() {
  if (!isOpen) return;
  isOpen = false;
  StopTweens();
  tween2 = ScaleTabIcon(homeImg, 0.78786f, 0.06);
  tween3 = LiftTabIcon(homeImg, 2, 0.06);
}

}  // namespace cv
