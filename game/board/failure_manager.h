#pragma once
#include <vector>

#include "engine/core/singleton.h"

namespace cv {

class Bolt;
class NutControl;

// Judges whether any stack on offer still fits on a playable bolt.
class FailureManager : public eng::Singleton<FailureManager> {
 public:
  std::vector<NutControl*> nutControls;  // the stacks on offer
  std::vector<Bolt*> boltList;           // bolts of capacity 4 or less
  bool maxControl = false;               // enables the first mode's capacity check
  bool isItFailureLevel = false;         // judged lost: nothing is saved

  // Each returns true when the level is lost (and opens the failed screen).
  bool FailedControl();
  bool MaxControlForFailure();
  bool FailedControlForSecondMode();
  void Failure();
  void AddNutControl(NutControl* nutControl);
  void RemoveNutControl(NutControl* nutControl);
};

}  // namespace cv
