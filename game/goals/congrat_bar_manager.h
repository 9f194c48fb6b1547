#pragma once
#include "engine/core/singleton.h"

namespace cv {

// The congratulation bar. Declared with what the level set-up and the goal
// bar use; its own rules complete it.
class CongratBarManager : public eng::Singleton<CongratBarManager> {
 public:
  int maxTarget = 0;      // nuts per reward; 0 when the level has none
  int currentTarget = 0;  // nuts collected toward the current reward
  float currentFilledValue = 0;

  void CalculateBar();
  void SetBarFilled(float goalNextFilledValue);
  void ResetCongratBar();
};

}  // namespace cv
