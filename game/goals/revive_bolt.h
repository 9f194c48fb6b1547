#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace cv {

class Nut;

// A bolt that slides in beside the board during a revive, takes the nuts
// of one chosen board bolt and carries them out of the game.
class ReviveBolt : public eng::Component {
 public:
  int activeNutsCount = 0;
  std::vector<Nut*> activeNuts;
  float topPointEulerYValue = 0.468f;  // local height where arriving nuts land

  void AddNut(Nut* nut);
  // Hides every nut it took and starts empty again, ready for the next revive.
  void ResetBolt();
};

}  // namespace cv
