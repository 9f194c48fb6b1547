#pragma once
#include "engine/scene/component.h"

namespace cv {

// The lives widget's button, and what leaving the game during a level
// costs: a life, or (with "life_system_like_hexa" on) a saved level.
class LifeManager : public eng::Component {
 public:
  // Opens the life refill popup while lives are below the maximum.
  void OpenLifeRefill();
  // Saves the level in progress: bolts, the rainbow goal, the spawn
  // sequence, then the left, centre and right slots. Also what a give-up
  // keeps with level saving on.
  static void SaveLevelSystem();

  void OnApplicationFocus(bool hasFocus) override;

 private:
  void SpendLife();
};

}  // namespace cv
