#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class Collider;
}

namespace cv {

class Nut;
class NutControl;

// A spawn slot below the board.
class NutPoint : public eng::Component {
 public:
  int prefsId = 0;        // scene-set save id, distinct per slot
  bool isItFull = false;  // a stack stands here and may be picked up
  NutControl* activeNutControl = nullptr;
  eng::Collider* collider = nullptr;  // tagged "NutPoint"

  void AddDatas(const std::vector<Nut*>& nuts);
  std::vector<int> GetDatas() const;
  void SaveLevelSystem();

  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace cv
