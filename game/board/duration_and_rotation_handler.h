#pragma once
#include <vector>

#include "engine/core/singleton.h"

namespace cv {

// The tunable durations of the nut motions; builds BoltManager's tables
// when created.
class DurationAndRotationHandler : public eng::Singleton<DurationAndRotationHandler> {
 public:
  float rotationIncreaseValue = 360;
  float boltDuration = 0.5f;  // also the delay of the failure check
  float jumpDuration = 0.2f;
  float swapJumpDuration = 0.25f;
  float reviveJumpDuration = 0.2f;
  float actionDuration = 0.2f;
  float randomPosDuration = 0.1f;
  float moveTheGoalPosDuration = 0.35f;
  float disabledNutDuration = 0.2f;
  float disabledPunchDuration = 0.1f;

  float durationRatio = 0;
  float nextDurationValue = 0;
  float actionRatio = 0;
  float nextActionValue = 0;
  float rotateRatio = 0;
  float nextRotateValue = 0;

  // V, then four times the previous minus V/5, in single precision.
  static std::vector<float> DescendingTable(float base);

 protected:
  void OnAwakeEvent() override;
};

}  // namespace cv
