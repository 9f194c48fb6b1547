#pragma once
#include "engine/core/singleton.h"
#include "engine/tween/tween.h"
#include "game/core/ui_types.h"

namespace cv {

// The congratulation bar beside the goal bar: it fills with the nuts
// collected, maxTarget per reward, and is hidden in a level without a
// target. Its reward popup is not built yet: a full bar waits for it.
class CongratBarManager : public eng::Singleton<CongratBarManager> {
 public:
  int maxTarget = 0;      // nuts per reward; 0 when the level has none
  int currentTarget = 0;  // nuts collected toward the current reward
  float currentFilledValue = 0;
  float nextFilledValue = 0;
  float currentIncreaseFilledValue = 0;  // fill per five nuts
  eng::Image* filledImg = nullptr;       // the bar; its fill amount shows the progress
  eng::Tween barFilledTween;

  void CalculateBar();
  // One completed bolt brought `collectedNuts`; the goal bar now stands at
  // goalNextFilledValue.
  void SetBarFilled(float goalNextFilledValue, int collectedNuts);
  void ResetCongratBar();
  void CalculateBarWithGame();

 private:
  bool HideWithoutTarget();
  void SetFill(float fill);
};

}  // namespace cv
