#pragma once
#include "engine/scene/component.h"

namespace cv {

class Bolt;

// A cell opened when the goal count reaches its target. Declared with what
// the bolt side uses; its own rules complete it.
class BoltTargetSystem : public eng::Component {
 public:
  void Set(Bolt* bolt);
  void TargetControl(int currentCount);

  // prefsId + "targetsBolt" + level number: 1 once opened.
  int GetLockPrefsState(int id) const;
  void SetLockPrefsOne(int id);
  void SetLockPrefsZero(int id);
};

}  // namespace cv
