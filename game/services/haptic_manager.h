#pragma once
#include "engine/core/singleton.h"

namespace cv {

// The game's vibrations, silenced by the vibration switch. Every kind plays
// the light-impact preset; callers choose the kind by what happened.
class HapticManager : public eng::Singleton<HapticManager> {
 public:
  bool hapticActive = true;

  void PlayHeavy();
  void PlaySoft();
  void PlayRigid();
  void PlayLight();
  void PlaySuccess();
  void PlayEmphasis(float amplitude, float frequency);
  void PlayConstant(float amplitude, float frequency, float duration);
  void PlayWarning();  // plays nothing
};

}  // namespace cv
