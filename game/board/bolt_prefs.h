#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace cv {

class Bolt;
class Nut;

// The saved nuts of a bolt and its "the level's nuts have changed" flag.
class BoltPrefs : public eng::Component {
 public:
  void AddDatas(const std::vector<Nut*>& nuts, Bolt* bolt);
  std::vector<int> GetDatas(Bolt* bolt) const;
  void SetZero(Bolt* bolt);

  void SetInitialNutControlSetOne(int id);
  void SetInitialNutControlZero(int id);
  bool GetInitialNutControl(int id) const;  // true only for the value 1
};

}  // namespace cv
