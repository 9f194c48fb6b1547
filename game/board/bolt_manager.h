#pragma once
#include <vector>

#include "engine/core/singleton.h"

namespace cv {

class Bolt;

// The registry of bolts and the motion timing tables.
class BoltManager : public eng::Singleton<BoltManager> {
 public:
  Bolt* activeBolt = nullptr;      // the current drop target
  std::vector<Bolt*> activeBolts;  // playable bolts, registration order
  std::vector<Bolt*> targetBolts;  // closed target cells

  // Built by DurationAndRotationHandler; indexed by place index.
  std::vector<float> durationList;
  std::vector<float> rotationValueList;
  std::vector<float> rotationCompletedValueList;
  std::vector<float> actionDurationList;
  // Scene-set.
  std::vector<float> durationTopList;         // indexed 0..4
  std::vector<float> durationTopReverseList;  // indexed by place index
  std::vector<float> boltTopEulerValues;      // indexed by capacity

  void AddBolt(Bolt* bolt);
  void BoltTargetControl(int currentCount);
  void RemoveTargetBolt(Bolt* bolt);
  void SetClearBoltPrefs();

 protected:
  // With the level-saving switch off, a level left unfinished starts afresh.
  void OnApplicationFocusEvent(bool hasFocus) override;
};

}  // namespace cv
