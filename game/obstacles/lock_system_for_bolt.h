#pragma once
#include "engine/scene/component.h"

namespace cv {

class Bolt;
class KeyModel;

// The lock of a locked bolt. Declared with what the bolt side uses; its own
// rules complete it.
class LockSystemForBolt : public eng::Component {
 public:
  Bolt* currentBolt = nullptr;

  void Set(Bolt* bolt);
  // The key flies in and the lock opens.
  void Open(KeyModel* keyModel);

  // prefsId + "lockPrefsBolt" + level number: 1 once opened.
  int GetLockPrefsState(int id) const;
  void SetLockPrefsOne(int id);
  void SetLockPrefsZero(int id);
};

}  // namespace cv
