#pragma once
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/singleton.h"

namespace cv {

class Nut;

// Spare nuts for bolts restored from the saved state.
class NutPoolManager : public eng::Singleton<NutPoolManager> {
 public:
  std::vector<Nut*> listOfAllNuts;
  int indexOfThePool = 0;
  eng::Template nutTemplate;
  int listCount = 0;  // length of the list when the manager was created

  Nut* GetNut();

 protected:
  void OnAwakeEvent() override;
};

}  // namespace cv
