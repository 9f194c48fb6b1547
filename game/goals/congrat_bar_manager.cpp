/*
 * Places a reward bar from a running nut total in CalculateBar, then lets SetBarFilled add each
 * completed bolt to the fill already reached. CalculateBar must run first, because it works out
 * the fill per step that SetBarFilled multiplies. A target of 0 or less hides the bar before
 * anything divides by it.
 */
#include "game/goals/congrat_bar_manager.h"

#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/goals/goal_bar_fill.h"
#include "game/screens/level_started_ui.h"

namespace cv {
namespace {

constexpr int kMostRewardsCarried = 7;

}  // namespace

bool CongratBarManager::HideWithoutTarget() {
  if (maxTarget > 0) return false;
  if (filledImg) filledImg->gameObject()->SetActive(false);
  return true;
}

void CongratBarManager::SetFill(float fill) {
  if (filledImg) filledImg->fillAmount = fill;
}

void CongratBarManager::CalculateBar() {
  if (HideWithoutTarget()) return;
  // Takes off rewards already earned, at most seven: with maxTarget 20, a total of 45 leaves 5,
  // and the bar stands at 0.2 * 1 + 0.2 = 0.4.
  for (int i = 0; i < kMostRewardsCarried && currentTarget >= maxTarget; ++i) currentTarget -= maxTarget;
  currentIncreaseFilledValue = BarFillPerStep(maxTarget);
  currentFilledValue = BarFillFor(currentIncreaseFilledValue, currentTarget) + kBarEmptyFill;
  SetFill(currentFilledValue);
  if (currentFilledValue >= kBarFullFill) CalculateBarWithGame();
}

void CongratBarManager::CalculateBarWithGame() {
  if (HideWithoutTarget()) return;
  currentIncreaseFilledValue = BarFillPerStep(maxTarget);
  currentTarget = 0;
  currentFilledValue = kBarEmptyFill;
  SetFill(kBarEmptyFill);
}

void CongratBarManager::ResetCongratBar() { CalculateBarWithGame(); }

void CongratBarManager::SetBarFilled(float goalNextFilledValue, int collectedNuts) {
  if (goalNextFilledValue >= kBarFullThreshold) {
    if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->CloseOrOpenCongratBar(false, false);
    return;
  }
  // A full bar takes no more nuts until a recalculation empties it.
  if (maxTarget <= 0 || currentFilledValue >= kBarFullFill) return;
  barFilledTween.Kill();
  currentFilledValue += BarFillFor(currentIncreaseFilledValue, collectedNuts);
  nextFilledValue = currentFilledValue;
  if (filledImg)
    barFilledTween = eng::tween::FillAmount(filledImg, currentFilledValue, 0.35).SetEase(eng::Ease::Linear);
}

}  // namespace cv
