#pragma once
#include "engine/scene/component.h"

namespace cv {

class Bolt;

// A cell opened for coins. Declared with what the bolt side uses; its own
// rules complete it.
class BoltCoinSystem : public eng::Component {
 public:
  void Set(Bolt* bolt);

  // prefsId + "coinPrefsBolt" + level number; 0 while levels are not saved.
  int GetLockPrefsState(int id) const;
  void SetLockPrefsOne(int id);
};

}  // namespace cv
