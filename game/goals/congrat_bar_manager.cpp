#include "game/goals/congrat_bar_manager.h"

#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/screens/level_started_ui.h"

namespace cv {
namespace {

constexpr float kEmptyFill = 0.2f;
constexpr float kFullFill = 1.0f;
constexpr float kFullFillThreshold = 0.98f;
constexpr int kMostRewardsCarried = 7;
constexpr float kNutsPerStep = 5.0f;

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
  for (int i = 0; i < kMostRewardsCarried && currentTarget >= maxTarget; ++i) currentTarget -= maxTarget;
  currentIncreaseFilledValue = 0.8f / (static_cast<float>(maxTarget) / kNutsPerStep);
  currentFilledValue = currentIncreaseFilledValue * (static_cast<float>(currentTarget) / kNutsPerStep) + kEmptyFill;
  SetFill(currentFilledValue);
  if (currentFilledValue >= kFullFill) CalculateBarWithGame();
}

void CongratBarManager::CalculateBarWithGame() {
  if (HideWithoutTarget()) return;
  currentIncreaseFilledValue = 0.8f / (static_cast<float>(maxTarget) / kNutsPerStep);
  currentTarget = 0;
  currentFilledValue = kEmptyFill;
  SetFill(kEmptyFill);
}

void CongratBarManager::ResetCongratBar() { CalculateBarWithGame(); }

void CongratBarManager::SetBarFilled(float goalNextFilledValue, int collectedNuts) {
  if (goalNextFilledValue >= kFullFillThreshold) {
    if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->CloseOrOpenCongratBar(false, false);
    return;
  }
  if (maxTarget <= 0 || currentFilledValue >= kFullFill) return;
  barFilledTween.Kill();
  currentFilledValue += currentIncreaseFilledValue * (static_cast<float>(collectedNuts) / kNutsPerStep);
  nextFilledValue = currentFilledValue;
  if (filledImg) barFilledTween = eng::tween::FillAmount(filledImg, currentFilledValue, 0.35).SetEase(eng::Ease::Linear);
}

}  // namespace cv
