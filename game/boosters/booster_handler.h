#pragma once
#include "engine/core/singleton.h"

namespace cv {

class CleaningMachine;

// The booster machines. Declared with what the level builder uses (it moves
// both under the level so their resting places follow the board).
class BoosterHandler : public eng::Singleton<BoosterHandler> {
 public:
  CleaningMachine* cleaningMachineFirst = nullptr;
  CleaningMachine* cleaningMachineSecond = nullptr;
};

}  // namespace cv
