#pragma once
#include <vector>

#include "engine/core/singleton.h"

namespace cv {

class Combo;

// Completions in quick succession; from the second on a praise sprite shows.
class ComboManager : public eng::Singleton<ComboManager> {
 public:
  std::vector<Combo*> combos;  // shuffled when the scene starts
  float comboControlTime = 0;  // seconds since the chain's last completion, in 0.5 s steps
  int comboCount = 0;
  int combosCount = 0;
  int index = 0;

  void StartComboTimer();
  void ShowCombo(float x, float y, float z);

 protected:
  void OnStartEvent() override;

 private:
  eng::Co ComboTimerRoutine();
};

}  // namespace cv
